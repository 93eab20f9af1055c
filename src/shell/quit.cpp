/*
 * Takes the user out of the program, with a chance to turn back at each question. quitCommand asks
 * about an unsaved tree and hands over to closingSequence, which asks about changed notes and then
 * ends the program. A plain return from either means that the user stays. The treeChanged flag
 * links the steps: it decides whether the first question is asked and how the screen is prepared
 * for the closing effect.
 */
#include "shell/quit.h"

#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/animations.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/program_hooks.h"
#include "shell/sounds.h"

namespace shell {
namespace {

using platform::machine;
using platform::screen;

// Covers columns 3 to 80 of rows 13 to 17, the same area as the box askToSaveChanges draws.
void blankQuestionBox() {
    screen().textBackground(0);
    for (int row = 13; row <= 17; ++row) writeAt(3, row, std::string(78, ' '));
}

// Asks about changed notes. False when the user chose Esc or looked at the notes: the program
// goes back to the main loop.
bool passNotesQuestion() {
    if (!core::state().editorTextChanged) return true;
    screen().textColor(4);
    writeAt(1, 15,
            say("Your editor text may have been changed. Want to look? ... Y/N ",
                "Tekstitiedostoa ehkä muutettu...tahdotko katsoa... K/E"));
    writeAt(1, 16, say("Esc = Back", "Esc = Paluu"));
    std::uint8_t key = machine().readKey();
    // A first byte of 0 announces an extended key; its second byte is taken here so that it does
    // not answer the next question.
    if (key == 0) machine().readKey();
    writeAt(1, 15, std::string(62, ' '));
    writeAt(1, 16, std::string(13, ' '));
    if (key == platform::keys::escape) return false;
    if (isYes(key)) {
        runHook(hooks().notesEditor);
        return false;
    }
    // Whatever is neither Esc nor yes counts as no, and leaving goes on.
    return true;
}

}  // namespace

bool askToSaveChanges(SaveQuestion question) {
    bool quitting = question == SaveQuestion::quit;
    drawBox(3, 13, 80, 17, 0, quitting ? 10 : 13);
    writeAt(5, 15,
            say("You have made changes !", "Olet tehnyt tämänhetkiseen tiedostoon muutoksia!"));
    writeAt(5, 16,
            quitting ? say(" Save?   Y/N  (return=Esc)", " Tallennetaanko?  K/E  (paluu=Esc)")
                     : say(" Save?  Y/N   (return=Esc)", " Tallennetaanko?  K/E  (paluu=Esc)"));
    std::uint8_t key = machine().readKey();
    if (key == 0) machine().readKey();
    if (key == platform::keys::escape) return false;
    if (isYes(key)) {
        // Cleared first, so that a failure left from an earlier save is not taken for one of this
        // save.
        core::state().saveFailed = false;
        runHook(hooks().saveDialog);
        // The user wanted the changes kept: going on would throw them away.
        if (core::state().saveFailed) return false;
    }
    warningSound();
    return true;
}

void quitCommand() {
    if (core::state().treeChanged) {
        if (!askToSaveChanges(SaveQuestion::quit)) return;
        // Still set when the changes were not saved. closingSequence then does not set the
        // graphics mode again, so the box has to be wiped here.
        if (core::state().treeChanged) blankQuestionBox();
    }
    closingSequence();
}

void closingSequence() {
    if (!passNotesQuestion()) return;
    platform::Graphics& graphics = machine().graphics();
    // With speedUp on, the effect, the tune and the pause of 1.2 seconds are all left out.
    if (!core::state().speedUp) {
        if (!core::state().treeChanged) graphics.setGraphicsMode(graphics.mode());
        closingEffect();
        if (core::traits().scaleTuneAtQuit && core::state().soundEffects) scaleTune();
        machine().pauseMs(1200);
        graphics.restoreTextMode();
    }
    screen().setCursorShape(5, 7);
    screen().textBackground(0);
    screen().textColor(7);
    screen().clearScreen();
    machine().endProgram(0);
}

}  // namespace shell
