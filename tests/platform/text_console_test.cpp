/*
 * Checks the character screen through its public calls: a test places the cursor, writes, and
 * reads back cells, rows, cursor and attribute. Coordinates are one-based with the column first,
 * and a fresh console has 80 columns and 25 rows. Every test builds its own console, so no cursor,
 * colour or text carries over.
 */
#include "platform/text_console.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TextConsole, WritingPastColumn80WrapsToTheNextRow) {
    TextConsole screen;
    screen.gotoXY(79, 3);
    screen.write("abc");
    EXPECT_EQ(screen.cellAt(79, 3).character, 'a');
    EXPECT_EQ(screen.cellAt(80, 3).character, 'b');
    EXPECT_EQ(screen.cellAt(1, 4).character, 'c');
    EXPECT_EQ(screen.whereX(), 2);
    EXPECT_EQ(screen.whereY(), 4);
}

TEST(TextConsole, ALineFeedOnTheBottomRowScrollsTheScreenUp) {
    TextConsole screen;
    screen.gotoXY(1, 1);
    screen.write("top");
    screen.gotoXY(1, 25);
    screen.textColor(14);
    screen.writeLine("bottom");
    EXPECT_EQ(screen.rowText(24).substr(0, 6), "bottom");
    // The row scrolled in has to be blank across its full width, not just where the text stood.
    EXPECT_EQ(screen.rowText(25), std::string(80, ' '));
    EXPECT_EQ(screen.rowText(1).substr(0, 3), "   ");
    EXPECT_EQ(screen.whereY(), 25);
    EXPECT_EQ(screen.whereX(), 1);
}

TEST(TextConsole, TheLastCellOfTheScreenScrollsWhenWritten) {
    TextConsole screen;
    screen.gotoXY(80, 25);
    screen.write("x");
    // Filling column 80 wraps at once, not at the next character: the cursor would reach row 26,
    // so the screen scrolls and the x ends up on row 24.
    EXPECT_EQ(screen.cellAt(80, 24).character, 'x');
    EXPECT_EQ(screen.whereX(), 1);
    EXPECT_EQ(screen.whereY(), 25);
}

TEST(TextConsole, BackgroundKeepsThreeBitsAndColourKeepsBlink) {
    TextConsole screen;
    screen.textBackground(13);
    screen.textColor(128 + 4);
    // 13 is binary 1101; its low three bits are 5, giving 0x50. 132 is 0x80 + 4, so blink survives
    // beside colour 4.
    EXPECT_EQ(screen.textAttribute(), 0x80 | 0x50 | 0x04);
    screen.textColor(10);
    EXPECT_EQ(screen.textAttribute(), 0x5A);
}

TEST(TextConsole, ScrollRectangleMovesOnlyInsideIt) {
    TextConsole screen;
    for (int row = 1; row <= 5; ++row) {
        screen.gotoXY(1, row);
        screen.write(std::string(10, static_cast<char>('0' + row)));
    }
    // The corners are column 3, row 2 and column 5, row 4, both inclusive. Row 2 takes 333, row 3
    // takes 444, and row 4 is blanked with attribute 0x1F.
    screen.scrollUp(3, 2, 5, 4, 0x1F);
    EXPECT_EQ(screen.rowText(2).substr(0, 10), "2233322222");
    EXPECT_EQ(screen.rowText(3).substr(0, 10), "3344433333");
    EXPECT_EQ(screen.rowText(4).substr(0, 10), "44   44444");
    EXPECT_EQ(screen.cellAt(3, 4).attribute, 0x1F);
    screen.scrollDown(3, 2, 5, 4, 0x07);
    EXPECT_EQ(screen.rowText(2).substr(0, 10), "22   22222");
    EXPECT_EQ(screen.rowText(3).substr(0, 10), "3333333333");
    EXPECT_EQ(screen.rowText(4).substr(0, 10), "4444444444");
}

TEST(TextConsole, NumbersAndTextAreRightAlignedInTheirWidth) {
    TextConsole screen;
    screen.writeNumber(42, 5);
    screen.writeRightAligned("ab", 4);
    screen.writeFixed(-12.0, 8, 2);
    screen.writeNumber(123456, 2);
    // The fields take 5 + 4 + 8 columns; 123456 is wider than its 2 and is written whole in 6,
    // which makes 23.
    EXPECT_EQ(screen.rowText(1).substr(0, 23), "   42  ab  -12.00123456");
}

TEST(TextConsole, TeletypeKeepsTheCellsAttribute) {
    TextConsole screen;
    screen.setAttributeAt(1, 1, 0x4E);
    screen.teletype('Q');
    EXPECT_EQ(screen.cellAt(1, 1).character, 'Q');
    EXPECT_EQ(screen.cellAt(1, 1).attribute, 0x4E);
}

TEST(TextConsole, FiftyRowModeWrapsAndScrollsAtRowFifty) {
    TextConsole screen;
    screen.setRows(50);
    screen.gotoXY(1, 50);
    screen.writeLine("last");
    EXPECT_EQ(screen.rowText(49).substr(0, 4), "last");
    screen.gotoXY(1, 51);  // outside: ignored
    EXPECT_EQ(screen.whereY(), 50);
}

}  // namespace
}  // namespace platform
