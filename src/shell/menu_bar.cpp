/*
 * Polls the pointer and the keyboard, opens the menu whose band holds the pointer and runs the
 * command of the row that is chosen. runMenuBar draws and opens a menu, then trackMenu follows it
 * until a choice is made or the pointer leaves, after which the bar starts again with whichever
 * menu lies under the pointer. Arrow keys have no path of their own: they move the pointer, and
 * the next pass reacts to that. Without a tree the FILE menu is held open wherever the pointer
 * goes. lastKey is shared with the rest of the program and is tested on every pass, so it must be
 * neutral before tracking starts.
 */
#include "shell/menu_bar.h"

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/animations.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/menu_pointer.h"
#include "shell/mouse.h"
#include "shell/quit.h"
#include "shell/sounds.h"

namespace shell {
namespace {

struct Geometry {
    int titleColumn;
    int opensFrom, opensTo;          // pointer cell columns that open the menu
    int highlightFrom, highlightTo;  // columns (0-based cells) of the row highlight
    int testFrom, testTo;            // pointer columns for which a row is highlighted
    int staysFrom, staysTo;          // pointer columns while which the menu stays open
    // Pointer x that an arrow key jumps to, inside the neighbouring menu's band. At 8 units to a
    // cell, 280 is column 35, within EDIT's 21 to 40. The ends wrap round: left from FILE goes to
    // 560, column 70, in EXTRA.
    int rightArrowX, leftArrowX;
    int blankWidth;
};

// In the order of MenuIndex and MenuTables, which share the index. The bands for staying open
// overlap, so a menu does not flicker at the border: at column 21 FILE stays open if it was open,
// and so does EDIT, while from column 23 on FILE gives way.
constexpr std::array<Geometry, 4> geometry = {{
    {4, 0, 20, 3, 18, 4, 20, 0, 22, 280, 560, 16},
    {23, 21, 40, 22, 39, 23, 42, 20, 42, 400, 80, 18},
    {43, 41, 60, 42, 59, 43, 62, 40, 62, 560, 240, 18},
    {63, 61, 78, 62, 78, 63, 78, 60, 80, 80, 400, 17},
}};

using platform::colour::lightGreen;
using platform::colour::yellow;

constexpr int blinkingRed = platform::colour::red + platform::colour::blinking;

using platform::machine;
using platform::screen;

void blankMenuAreas() {
    screen().textColor(yellow);
    // writeAt sets only the text colour, so the background has to be black before the blanks are
    // written.
    screen().textBackground(0);
    for (const Geometry& menu : geometry)
        for (int row = 4; row <= 11; ++row)
            writeAt(menu.titleColumn, row, yellow, std::string(menu.blankWidth, ' '));
}

int pointerColumn() {
    // Made 0-based to match the geometry and highlightRow; writeAt and MenuRow::row count from 1.
    return cellColumnAt(pointerX()) - 1;
}
int pointerRow() {
    return cellRowAt(pointerY()) - 1;
}

// The menu whose band holds the pointer, or -1.
int menuUnderPointer() {
    if (core::state().noTree) return fileMenuIndex;
    int column = pointerColumn();
    for (int index = 0; index < 4; ++index)
        if (column >= geometry[index].opensFrom && column <= geometry[index].opensTo) return index;
    return -1;
}

void writeMenuRows(const Menu& menu, int index, int colourOverride = -1) {
    for (const MenuRow& row : menu.rows) {
        if (row.english.empty() && row.finnish.empty()) continue;
        // Rows 4 to 11 are the ones blankMenuAreas wipes, so text outside them would stay behind
        // when the menu closes.
        if (row.row < 4 || row.row > 11) continue;
        int colour = colourOverride >= 0 ? colourOverride
                     : row.colour >= 0   ? row.colour
                                         : menu.colour;
        writeAt(geometry[index].titleColumn, row.row, colour, say(row.english, row.finnish));
    }
}

void fileMenuIntro() {
    screen().textColor(6);
    walkingFigure(14, 1, 34, 90, true);
    writeAt(35, 14, 6, std::string(1, static_cast<char>(omegaMark)) + " ");
    fanfare();
    fanfare();
    // openMenu tests this flag, which keeps the animation from playing at each opening.
    core::state().menuIntroShown = true;
}

const MenuRow* rowAt(const Menu& menu, int textRow) {
    for (const MenuRow& row : menu.rows)
        if (row.row == textRow) return &row;
    // A row with no entry is no error: choose then runs nothing.
    return nullptr;
}

bool isHighlightRow(int cellRow) {
    return cellRow >= 3 && cellRow <= 10;
}

bool passesHighlightTest(int index, int column) {
    return column >= geometry[index].testFrom && column <= geometry[index].testTo;
}

bool staysOpen(int index, int column) {
    if (index == fileMenuIndex && core::state().noTree) return true;
    return column >= geometry[index].staysFrom && column <= geometry[index].staysTo;
}

std::string titleLine() {
    return say(core::traits().titleLine);
}

// The invitation of the FILE menu while there is no tree.
void followPointerWithoutTree(const Menu& menu, int column) {
    // Columns 20 to 30 fall in no branch, so the title keeps what it last showed there.
    if (column >= 31 && column <= 78) {
        writeAt(19, 1, blinkingRed, titleLine());
        for (const MenuRow& row : menu.rows)
            if (row.row == 4 || row.row == 5)
                writeAt(geometry[fileMenuIndex].titleColumn, row.row, blinkingRed,
                        say(row.english, row.finnish));
    } else if (column < 20) {
        writeAt(19, 1, lightGreen, titleLine());
    } else if (column > 78) {
        writeAt(19, 1, lightGreen, say("  well ?   ", " noh  ?  "));
    }
}

void moveWithArrow(int index, std::uint8_t scanCode) {
    int x = pointerX();
    int y = pointerY();
    switch (scanCode) {
        case platform::scan::up:
            // In FILE the pointer is also brought to x 80, column 10, since without a tree it may
            // be far outside the columns in which rows are highlighted.
            pointerMoveTo(index == fileMenuIndex ? 80 : x, y - 8);
            break;
        case platform::scan::down:
            pointerMoveTo(index == fileMenuIndex ? 80 : x, y + 8);
            break;
        case platform::scan::right:
            // Without a tree there is no other menu to go to, so the sideways arrows do nothing.
            if (index != fileMenuIndex || !core::state().noTree)
                pointerMoveTo(geometry[index].rightArrowX, y);
            break;
        case platform::scan::left:
            if (index != fileMenuIndex || !core::state().noTree)
                pointerMoveTo(geometry[index].leftArrowX, y);
            break;
        default:
            break;
    }
}

void choose(const Menu& menu, int cellRow) {
    mouseHide();
    clickSound();
    // Keys still waiting would otherwise answer the first question the command asks.
    machine().discardKeys();
    // From the 0-based cell to the text row, so cell 3 finds the entry of row 4.
    if (const MenuRow* row = rowAt(menu, cellRow + 1); row && row->command) row->command();
    machine().printer().endJob();
}

enum class Outcome { chosen, left };

Outcome trackMenu(const Menu& menu, int index) {
    // No cell has this row, so the first pass highlights without restoring anything.
    int previousRow = -1;
    for (;;) {
        if (machine().takeQuitRequest()) {
            quitCommand();
            return Outcome::chosen;
        }
        int column = pointerColumn();
        int row = pointerRow();
        if (row != previousRow) {
            const Geometry& band = geometry[index];
            if (isHighlightRow(row) && passesHighlightTest(index, column))
                highlightRow(row, band.highlightFrom, band.highlightTo);
            // The old row is restored without looking at the column; otherwise a pointer that
            // moved out of the tested columns would leave it highlighted.
            if (isHighlightRow(previousRow))
                restoreRow(previousRow, band.highlightFrom, band.highlightTo);
            previousRow = row;
        }
        if (index == fileMenuIndex && core::state().noTree) followPointerWithoutTree(menu, column);
        if (!staysOpen(index, column)) return Outcome::left;
        if (machine().keyPressed()) {
            core::state().lastKey = machine().readKey();
            if (core::state().lastKey == 0) {
                moveWithArrow(index, machine().readKey());
                // The arrow has been dealt with; a neutral character keeps the test below from
                // seeing a choice.
                core::state().lastKey = '?';
            }
        }
        if (leftReleased() || core::state().lastKey == platform::keys::enter ||
            core::state().lastKey == platform::keys::space) {
            choose(menu, pointerRow());
            return Outcome::chosen;
        }
    }
}

void openMenu(const Menu& menu, int index) {
    writeMenuRows(menu, index);
    if (index == fileMenuIndex) {
        if (core::traits().introducesTheFileMenu && !core::state().menuIntroShown) fileMenuIntro();
        // At 8 units to a cell, y 30 is cell row 3, the first menu row. The move comes before the
        // row is read, so that row is the one highlighted.
        if (core::state().noTree) pointerMoveTo(50, 30);
    }
    machine().discardKeys();
    mouseShow();
    int row = pointerRow();
    if (isHighlightRow(row))
        highlightRow(row, geometry[index].highlightFrom, geometry[index].highlightTo);
}

}  // namespace

void runMenuBar(const MenuTables& menus) {
    for (;;) {
        // An Enter left in lastKey by an earlier prompt would choose a row as soon as the menu
        // opened.
        core::state().lastKey = '?';
        blankMenuAreas();
        writeAt(1, 1, yellow, "ks");
        int index = -1;
        while (index < 0) {
            if (machine().takeQuitRequest()) {
                quitCommand();
                return;
            }
            index = menuUnderPointer();
        }
        clearMouseEvents();
        openMenu(menus[index], index);
        if (trackMenu(menus[index], index) == Outcome::chosen) return;
    }
}

}  // namespace shell
