/*
 * Runs the settings screen as a loop that turns each click into a text row and acts on that row.
 * Switches and colours are changed in the settings record, which is then copied to the live
 * program state, so a change takes effect with its own click. The language goes the other way: it
 * is switched live first and then noted in the record. EXIT keeps the changes for the running
 * program, and only SAVE CHANGES also writes the record out.
 */
#include "shell/configuration_screen.h"

#include <string>

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/graphics_mode.h"
#include "shell/menu_pointer.h"
#include "shell/mouse.h"
#include "shell/program_hooks.h"
#include "shell/settings.h"
#include "shell/sounds.h"

namespace shell {
namespace {

using platform::screen;

// Text rows of the screen; a click acts on the row under the pointer.
constexpr int languageRow = 8, speedUpRow = 10, soundRow = 12, backgroundNineRow = 14,
              backgroundFiveRow = 16, graphicsRow = 18, exitRow = 20, saveRow = 22;
constexpr int labelColumn = 40, valueColumn = 65, sampleColumn = 70, buttonColumn = 60;
using platform::colour::cyan;
using platform::colour::green;
using platform::colour::lightBlue;
using platform::colour::red;

// Both words are padded to six characters, so either one fully covers the other when a value is
// rewritten in place.
std::string yesOrNo(bool on) {
    return on ? "YES   " : "NO    ";
}

// The number, two blanks, and at the sample column three full blocks in that colour. The text
// colour is left at the sample's colour.
void writeColour(int row, int colour) {
    screen().gotoXY(valueColumn, row);
    screen().writeNumber(colour);
    // The blanks clear the second digit when the number wraps from 15 to 0.
    screen().write("  ");
    screen().textColor(colour);
    writeAt(sampleColumn, row, text("███"));
}

void drawScreen() {
    // Values come from the live state, not from the record. NO needs no padding here because
    // drawBox has just blanked the area.
    const core::ProgramState& live = core::state();
    mouseShow();
    drawBox(38, 7, 80, 23, red, cyan);
    screen().textColor(red);
    screen().textBackground(cyan);
    writeAt(labelColumn, languageRow, say("language                 ?", "kieli           ?"));
    writeAt(valueColumn, languageRow, say("english", "suomi"));
    writeAt(labelColumn, speedUpRow, say("SPEED UP                 ?", "toimintojen nopeutus ?"));
    writeAt(valueColumn, speedUpRow, live.speedUp ? "YES  " : "NO");
    writeAt(labelColumn, soundRow, say("sound effects   ?", "äänitehosteet ?"));
    writeAt(valueColumn, soundRow, live.soundEffects ? "YES   " : "NO");
    writeAt(labelColumn, backgroundNineRow,
            say("background /9 branches ", "taustaväri/9 sukuh.graf"));
    writeColour(backgroundNineRow, live.backgroundNine);
    screen().textColor(red);
    writeAt(labelColumn, backgroundFiveRow,
            say("background /5 branches", "taustaväri/5 sukuh.graf"));
    writeColour(backgroundFiveRow, live.backgroundFive);
    screen().textColor(red);
    writeAt(labelColumn, graphicsRow,
            say("change graphic mode    ...", "näyttötilan muuttaminen..."));
    screen().textBackground(green);
    writeAt(buttonColumn, exitRow, say("EXIT", "POISTU"));
    writeAt(buttonColumn, saveRow, say("SAVE CHANGES    ", "TALLENNA MUUTOKSET"));
    // Values rewritten by later clicks belong on the box's background.
    screen().textBackground(cyan);
}

void switchLanguageRow() {
    switchLanguage();
    const core::Language live = core::state().language;
    writeAt(valueColumn, languageRow, live == core::Language::english ? "english" : "finnish");
    // Keeps the record in step with the live language; otherwise the next applySettingsRecord
    // would bring the old one back.
    settingsRecord().language = static_cast<std::uint16_t>(live);
}

void nextColour(std::uint16_t& colour, int row) {
    // Steps through 0 to 15 and then starts again: 15 + 1 gives 0.
    colour = static_cast<std::uint16_t>((colour + 1) % 16);
    writeColour(row, colour);
    // writeColour leaves the sample's colour active, and the next YES or NO would be written in
    // it.
    screen().textColor(lightBlue);
}

// The switch and colour rows change the record only; the click's copy makes them live.
void runRowAction(int row) {
    SettingsRecord& record = settingsRecord();
    switch (row) {
        case speedUpRow:
            record.speedUp = record.speedUp ? 0 : 1;
            writeAt(valueColumn, row, yesOrNo(record.speedUp));
            break;
        case soundRow:
            record.soundEffects = record.soundEffects ? 0 : 1;
            writeAt(valueColumn, row, yesOrNo(record.soundEffects));
            break;
        case backgroundNineRow:
            nextColour(record.backgroundNine, row);
            break;
        case backgroundFiveRow:
            nextColour(record.backgroundFive, row);
            break;
        default:
            break;
    }
}

// EXIT and SAVE CHANGES are listed so that the record is live when the screen is left. The
// graphics row and rows without a setting leave the live state alone.
bool copiesRecord(int row) {
    switch (row) {
        case languageRow:
        case speedUpRow:
        case soundRow:
        case backgroundNineRow:
        case backgroundFiveRow:
        case exitRow:
        case saveRow:
            return true;
        default:
            return false;
    }
}

}  // namespace

void configurationScreen() {
    // Remembers which language the loaded help is in, taken to be the current one on entry.
    core::Language helpLanguage = core::state().language;
    drawScreen();
    for (;;) {
        mouseShow();
        bool clicked = leftReleased() || keyClickWithoutMouse();
        int row = 0;
        if (clicked) {
            int column = cellColumnAt(pointerX()) - 1;
            row = cellRowAt(pointerY());
            // The pointer stays hidden while the row's action writes; mouseShow at the top of the
            // next pass brings it back.
            mouseHide();
            if (core::state().soundEffects) clickSound();
            if (column >= 40 && column <= 80) {
                if (row == languageRow) {
                    switchLanguageRow();
                    drawScreen();
                    // Starts the next pass with the new language drawn and already in the record,
                    // so no copy is needed here.
                    continue;
                }
                if (row == graphicsRow) {
                    // This outcome leaves at once, without the graphics restart and background
                    // reset done for EXIT. After any other outcome the loop goes on.
                    if (graphicsModeDialog() == DialogOutcome::leaveToMainLoop) return;
                } else {
                    runRowAction(row);
                }
            }
            // Has to follow runRowAction, so that the value just changed is the one copied.
            if (copiesRecord(row)) applySettingsRecord(settingsRecord());
        }
        // Checked on every pass, so the help of a newly chosen language is read once, right
        // after the screen has been drawn in it.
        if (core::state().language != helpLanguage) {
            runHook(hooks().loadHelp);
            helpLanguage = core::state().language;
        }
        if (clicked && (row == exitRow || row == saveRow)) {
            // A failed write is reported, but the screen still closes and the changes stay live,
            // as they were copied above.
            if (row == saveRow && !writeSettingsRecord()) reportSettingsNotSaved();
            reinitialiseGraphics();
            // Undoes the cyan background that drawScreen left set, so that later text is not
            // written on it.
            screen().textBackground(0);
            return;
        }
    }
}

}  // namespace shell
