/*
 * Paints the main screen from the program state in layers, each drawn over the one before, without
 * clearing the screen first. The frame fills rows 1 to 12, an optional note stands in row 13, the
 * scenery takes rows 15 to 23 and the rule row 24. The order counts: the file name is written into
 * the frame's top line, and a figure may stand in front of the middle tree.
 */
#include "shell/main_screen.h"

#include <string>

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"

namespace shell {
namespace {

using platform::screen;

// Continues on the same row where the previous part ended.
void writeOn(int colour, const std::string& cp437) {
    // The row and column come from the cursor, so nothing may move it between the writeAt that
    // starts a row and the parts that follow.
    screen().textColor(colour);
    screen().write(cp437);
}

using platform::colour::blue;
using platform::colour::brown;
using platform::colour::green;
using platform::colour::lightGreen;
using platform::colour::lightGrey;
using platform::colour::yellow;

void drawFrame() {
    int frameColour = core::traits().mainScreenFrameColour;
    drawBox(1, 1, 80, 12, frameColour, 0);
    for (int column = 3; column <= 78; column += 3) writeAt(column, 2, frameColour, "*");
    // The separators come after the stars because column 21 is also a multiple of 3: there the
    // separator replaces a star.
    for (int column : {21, 41, 61})
        for (int row = 2; row <= 11; ++row) writeAt(column, row, frameColour, "\xDE");
}

void drawBottomRule() {
    // 74 characters and the 5 of the ending make 79, which leaves the last column of the row free.
    writeAt(1, 24, lightGreen, std::string(74, '\xF0') + " 1/96");
    auto freeBytes = platform::machine().heap().freeBytes();
    // The figure is shown only once memory runs below 150000 bytes.
    if (freeBytes < 150000) {
        writeAt(55, 25, green, std::to_string(freeBytes) + say(" bytes memory", " tavua muistia "));
    }
}

void drawTrees() {
    writeAt(14, 17, green, "## ");
    writeAt(12, 18, green, "##### ");
    writeAt(9, 19, green, text("#####▀█####"));
    writeAt(11, 20, green, text("####█▄▄█##"));
    writeAt(10, 21, green, text("#####█ ####"));
    writeAt(13, 22, brown, text("▀▀█"));
    writeAt(15, 23, brown, "\xDB");

    writeAt(35, 15, green, "###");
    writeAt(31, 16, green, "##############");
    writeAt(30, 17, green, "############### ");
    writeAt(27, 18, green, "######################### ");
    writeAt(29, 19, green, "######");
    writeOn(brown, text("▀█ █▀▀"));
    writeOn(green, "###");
    writeOn(brown, text("█▄"));
    writeOn(green, "####");
    writeAt(28, 20, green, "#######");
    writeOn(brown, text("▄███▄▄▄▄▄█"));
    writeOn(green, "#########");
    writeAt(25, 21, green, "###########");
    writeOn(brown, text("████"));
    writeOn(green, "##########");
    writeAt(34, 22, brown, text("▀▀████"));
    writeAt(36, 23, brown, text("████"));

    writeAt(66, 15, blue, ".");
    writeAt(66, 16, green, "# ");
    writeAt(65, 17, green, "### ");
    writeAt(63, 18, green, "####### ");
    writeAt(61, 19, green, text("#####█#####"));
    writeAt(62, 20, green, text("####█▄▄█##"));
    writeAt(62, 21, green, text("#####█######"));
    writeAt(65, 22, brown, text("▀▀█"));
    writeAt(67, 23, brown, "\xDB");
}

void drawFigure(int column) {
    writeAt(column, 21, lightGreen, "#");
    writeAt(column - 1, 22, lightGreen, "###");
    writeAt(column, 23, brown, "I");
}

void drawFigures() {
    auto& clock = platform::machine().clock();
    clock.randomize();
    int r = clock.random(9);
    // A low r gives two figures: r = 2 puts them at columns 53 and 23. From 3 to 6 there is one,
    // at 24 to 27, and above 6 it moves to the left of the first tree, as r = 7 gives column 6.
    if (r < 3) drawFigure(r + 51);
    drawFigure(r > 6 ? r - 1 : r + 21);
}

void drawMenuTitles() {
    // Without a tree the grey titles match menuUnderPointer, which then opens no menu but FILE.
    int others = core::state().noTree ? lightGrey : lightGreen;
    writeAt(4, 3, lightGreen, say("FILE    ", "TIEDOSTO"));
    writeAt(23, 3, others, say("EDIT    ", "MUOKKAA"));
    writeAt(43, 3, others, say("VIEW    ", "KATSELU"));
    writeAt(63, 3, others, say("EXTRA   ", "MUUTA"));
    if (!core::state().noTree) writeAt(35, 1, yellow, core::state().currentFileName);
}

}  // namespace

void drawMainScreen() {
    drawFrame();
    drawBottomRule();
    drawTrees();
    drawFigures();
    drawMenuTitles();
    if (!core::state().mainScreenNote.empty())
        writeAt(3, 13, platform::colour::lightRed, core::state().mainScreenNote);
}

}  // namespace shell
