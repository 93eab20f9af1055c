#include "help/help_viewer.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/menu_pointer.h"
#include "shell/mouse.h"
#include "shell/sounds.h"

namespace help {
namespace {

using platform::machine;
using platform::screen;

using platform::colour::lightCyan;
using platform::colour::white;
using platform::colour::yellow;
constexpr int pixelsPerCell = 8;
// The row highlight of the topic menu covers columns 0..50 (counted from 0).
constexpr int highlightFirstColumn = 0, highlightLastColumn = 50;
// In pixels: 50 / 8 is row 6, which belongs to no entry (they lie on rows 3, 5, 7, 9 and 11
// counted from 0), so Enter pressed there chooses nothing.
constexpr int pointerStartX = 50, pointerStartY = 50;
constexpr int firstPageLines = 24, secondPageLines = 21;

// Topic keys. 'P' leaves the help.
constexpr char leaveKey = 'P';

struct Topic {
    char key;
    int menuRow;    // text row of its menu entry, counted from 1
    int firstLine;  // first help line of page 1; page 2 follows it
};
// The rows must agree with those of both menus below, since a click is matched by row alone. The
// -1 of the leave entry is no line number; helpScreen leaves before it would be used.
constexpr std::array<Topic, 5> topics = {{
    {'Y', 4, 0},
    {'L', 6, 50},
    {'H', 8, 100},
    {'G', 10, 150},
    {leaveKey, 12, -1},
}};

struct MenuLine {
    int row;
    std::string_view english;
    std::string_view finnish;
};
using Menu = std::array<MenuLine, 6>;

// The topics of adding and of searching are worded for the program's own records.
Menu topicMenu() {
    const core::ProgramTraits& traits = core::traits();
    return {{
        {1, "Choose help topic ?", "Mihin aiheeseen liittyvää apua tarvitset?"},
        {4, "Y-general help", "Y-yleisohjeita"},
        {6, traits.helpTopicAdding.english, traits.helpTopicAdding.finnish},
        {8, traits.helpTopicSearch.english, traits.helpTopicSearch.finnish},
        {10, "G=graphics use ", "G=grafiikan käyttö "},
        {12, "P=exit", "P=poistuminen"},
    }};
}

// ---- Reading the file ----

void reportMissingFile() {
    std::string note = shell::say("NOTE:HELPFILE missing. You can not use help",
                                  "HUOM:APUTIEDOSTO KADONNUT. Et saa ohjeita  ");
    std::string pressEnter = shell::say("press ENTER", "paina ENTER");
    screen().textColor(white);
    screen().gotoXY(10, 10);
    screen().write(note);
    screen().gotoXY(10, 11);
    screen().write(pressEnter);
    machine().readLine();
    screen().gotoXY(10, 10);
    // Blanks of the same length wipe only the two notes and leave the rest of the screen as it
    // was.
    screen().write(std::string(note.size(), ' '));
    screen().gotoXY(10, 11);
    screen().write(std::string(pressEnter.size(), ' '));
}

// ---- Topic menu ----

void writeMenu() {
    screen().textColor(lightCyan);
    screen().textBackground(0);
    screen().clearScreen();
    const Menu menu = topicMenu();
    for (const MenuLine& line : menu) {
        screen().gotoXY(line.row == 1 ? 1 : 4, line.row);
        screen().write(shell::say(line.english, line.finnish));
    }
}

// The pointer's text cell row, counted from 0.
int pointerRow() {
    return shell::cellRowAt(shell::pointerY()) - 1;
}

// The topic key of the menu entry on a pointer row (counted from 0), or 0 for any other row.
char choiceAtRow(int row) {
    // The table counts rows from 1 and the pointer from 0: 'L' on menu row 6 answers to row 5, the
    // pixels 40 to 47.
    for (const Topic& topic : topics)
        if (topic.menuRow - 1 == row) return topic.key;
    return 0;
}

char choiceOfKey(std::uint8_t key) {
    if (key == platform::keys::escape) return leaveKey;
    // The table holds capitals, so a small letter is raised first: 'g' finds 'G'.
    if (key >= 'a' && key <= 'z') key = static_cast<std::uint8_t>(key - 'a' + 'A');
    for (const Topic& topic : topics)
        if (topic.key == key) return topic.key;
    return 0;
}

void movePointerByKey(std::uint8_t scanCode) {
    if (scanCode == platform::scan::up)
        shell::pointerMoveTo(shell::pointerX(), shell::pointerY() - pixelsPerCell);
    else if (scanCode == platform::scan::down)
        shell::pointerMoveTo(shell::pointerX(), shell::pointerY() + pixelsPerCell);
}

// Polls pointer and keys until a topic or leaving is chosen; returns its key.
char chooseFromMenu() {
    // No row is highlighted yet, so the first pass restores nothing. Later passes redraw only when
    // the pointer has come to another row.
    int highlightedRow = -1;
    for (;;) {
        int row = pointerRow();
        if (row != highlightedRow) {
            if (highlightedRow >= 0)
                shell::restoreRow(highlightedRow, highlightFirstColumn, highlightLastColumn);
            shell::highlightRow(row, highlightFirstColumn, highlightLastColumn);
            highlightedRow = row;
        }
        if (shell::leftReleased()) {
            // The row is read afresh, as the pointer may have moved since the highlight was drawn.
            // A release on a row without an entry gives 0 and the polling goes on.
            if (char choice = choiceAtRow(pointerRow())) return choice;
        }
        if (!machine().keyPressed()) continue;
        std::uint8_t key = machine().readKey();
        // A special key arrives as 0 followed by its scan code. The second byte must be read here
        // even when the key has no use, or it would be taken for a typed character on the next
        // pass.
        if (key == 0) {
            movePointerByKey(machine().readKey());
        } else if (key == platform::keys::enter) {
            if (char choice = choiceAtRow(pointerRow())) return choice;
        } else if (char choice = choiceOfKey(key)) {
            return choice;
        }
    }
}

// ---- Topic pages ----

// One help line on one screen line. A line of the full 80 columns has already moved the cursor
// on by wrapping, and another line end would leave an empty row below it.
void writeHelpLine(const std::string& line) {
    screen().write(line);
    bool wrapped = line.size() == helpLineWidth && screen().whereX() == 1;
    if (!wrapped) screen().writeLine();
}

void showFirstPage(int firstLine) {
    screen().textColor(white);
    screen().clearScreen();
    for (int i = 0; i < firstPageLines; ++i) writeHelpLine(helpLines().lines[firstLine + i]);
    screen().textColor(yellow);
    // With the 24 lines above it this prompt fills the 25th row; it is written without a line end
    // so that the top line does not scroll away.
    screen().write(shell::say("********* press ENTER or mouse button for MORE********",
                              "*********** lisää ENTER:illä tai hiirellä **********"));
}

// Written below the first page without clearing, so the first page scrolls up.
void showSecondPage(int firstLine) {
    screen().textColor(white);
    // Ends the prompt's row. The 21 lines and the new prompt then push the text up 22 rows in all,
    // which leaves the last two lines of page 1 and its prompt at the top.
    screen().writeLine();
    for (int i = 0; i < secondPageLines; ++i)
        writeHelpLine(helpLines().lines[firstLine + firstPageLines + i]);
    screen().textColor(yellow);
    screen().write(shell::say("*** press ENTER, Esc or mouse button to exit ***",
                              "*** poistuminen: ENTER, Esc tai hiiri ***"));
}

void waitForKeyOrClick() {
    while (!machine().keyPressed() && !shell::leftReleased()) {
    }
}

enum class AfterPage { topicMenu, leaveHelp, firstPageAgain };

// Esc leaves the whole help, while Enter or a click goes back to the menu only. Other keys are
// read and dropped, so they cannot pile up.
AfterPage waitAtSecondPage() {
    for (;;) {
        if (shell::leftReleased()) return AfterPage::topicMenu;
        if (!machine().keyPressed()) continue;
        std::uint8_t key = machine().readKey();
        if (key == 0) {
            if (machine().readKey() == platform::scan::pageUp) return AfterPage::firstPageAgain;
        } else if (key == platform::keys::enter) {
            return AfterPage::topicMenu;
        } else if (key == platform::keys::escape) {
            return AfterPage::leaveHelp;
        }
    }
}

// Shows the topic's two pages until the user goes back to the menu (false) or leaves (true).
bool showTopic(int firstLine) {
    for (;;) {
        showFirstPage(firstLine);
        waitForKeyOrClick();
        // The key that ended the wait was only tested for, not read. Left in the buffer, an Enter
        // would close the second page at once.
        machine().discardKeys();
        machine().pauseMs(100);
        showSecondPage(firstLine);
        machine().pauseMs(300);
        switch (waitAtSecondPage()) {
            case AfterPage::topicMenu:
                return false;
            case AfterPage::leaveHelp:
                return true;
            case AfterPage::firstPageAgain:
                // Leaves the switch, not the loop, so the first page is drawn again.
                break;
        }
    }
}

int firstLineOf(char key) {
    for (const Topic& topic : topics)
        if (topic.key == key) return topic.firstLine;
    return -1;
}

}  // namespace

HelpText& helpLines() {
    return core::state().helpLines;
}

const char* helpFileName() {
    bool finnish = core::state().language == core::Language::finnish;
    return finnish ? core::traits().helpFileFinnish : core::traits().helpFileEnglish;
}

void loadHelp() {
    std::optional<HelpText> text;
    // A file that is not found and one that cannot be read both leave text empty and end in the
    // same note.
    if (auto path = locateHelpFile(helpFileName())) text = readHelpFile(*path);
    if (!text) {
        reportMissingFile();
        core::state().helpAvailable = false;
        screen().textColor(yellow);
        screen().writeLine();
        return;
    }
    // Replaced only after a successful read; a failed one leaves the earlier lines in place and
    // just clears helpAvailable.
    helpLines() = std::move(*text);
    core::state().helpAvailable = true;
}

void helpScreen() {
    for (;;) {
        // Drawn anew each round, because the topic pages have overwritten it.
        writeMenu();
        shell::mouseShow();
        shell::pointerMoveTo(pointerStartX, pointerStartY);
        char choice = chooseFromMenu();
        shell::mouseHide();
        if (choice == leaveKey) break;
        if (showTopic(firstLineOf(choice))) break;
    }
    if (core::state().soundEffects) shell::fanfare();
}

}  // namespace help
