/*
 * Runs single edits and cursor moves on a text page of ten lines by eighty columns, with lines and
 * columns counted from 1. An editing case builds a page from strings, places the cursor, applies
 * one edit, then compares the whole page and the cursor, so a change in a line the edit should
 * leave alone fails too. Strings stand for lines in both directions: pageOf fills them out with
 * blanks, textOf cuts those blanks again, and padded brings the expected list to the page's full
 * count. Cursor moves and the ranges of changed lines are checked on pages of their own.
 */
#include "genealogy/person_form_text_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace genealogy {
namespace {

// Lines 1.. as texts; the lines not given are blank.
using PageText = std::vector<std::string>;

TextPage pageOf(const PageText& lines) {
    TextPage page;
    for (int number = 1; number <= static_cast<int>(lines.size()); ++number) {
        TextPage::Line line;
        line.fill(' ');
        const std::string& text = lines[number - 1];
        // The smaller size bounds the copy on both sides: "L1" writes two characters and leaves
        // the other blanks from the fill, while a text longer than the line is cut at its end.
        std::copy_n(text.begin(), std::min<std::size_t>(text.size(), line.size()), line.begin());
        page.setLine(number, line);
    }
    return page;
}

// Every line with its trailing blanks cut, so a failing case prints readably.
PageText textOf(const TextPage& page) {
    PageText lines;
    for (int number = 1; number <= TextPage::lineCount; ++number) {
        // begin() and end() come from two calls, so this needs line() to give the stored line and
        // not a fresh copy each time.
        std::string line(page.line(number).begin(), page.line(number).end());
        // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

// textOf returns an entry for every line of the page, and vectors of different length are never
// equal, so a short expected list needs empty strings at its end.
PageText padded(PageText lines) {
    lines.resize(TextPage::lineCount);
    return lines;
}

// 80 different characters, to see which one went where.
const std::string eighty =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&()*+,-./:;<=>";
const PageText tenLines = {"L1", "L2", "L3", "L4",      "L5 five",
                           "L6", "L7", "L8", "L9 nine", "L10 ten"};

// One edit with the page and cursor before and after it. Write the lines in after without trailing
// blanks, because textOf has cut them from the actual page.
struct EditCase {
    const char* what;
    PageText before;
    int line, column;
    // std::function holds both the lambdas without a capture and those from typing, which carry a
    // character.
    std::function<void(TextPage&)> edit;
    PageText after;
    int lineAfter, columnAfter;
};

// GoogleTest finds this function through the namespace of EditCase; without it a failure would
// print the bytes of the struct.
void PrintTo(const EditCase& edit, std::ostream* out) {
    *out << edit.what;
}

class TextPageEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextPageEditing, ChangesTheLinesAndMovesTheCursor) {
    const EditCase& edit = GetParam();
    // The expected texts are cut from this string at fixed places such as 77 and 79, so a wrong
    // length would spoil the cases themselves.
    ASSERT_EQ(eighty.size(), 80u);
    TextPage page = pageOf(edit.before);
    page.moveTo(edit.line, edit.column);
    edit.edit(page);
    EXPECT_EQ(textOf(page), padded(edit.after));
    EXPECT_EQ(page.cursorLine(), edit.lineAfter);
    EXPECT_EQ(page.cursorColumn(), edit.columnAfter);
}

// The character is captured by value because the closure is stored in the case table and called
// long after typing has returned.
auto typing(char character) {
    return [character](TextPage& page) { page.type(static_cast<std::uint8_t>(character)); };
}
const auto backspace = [](TextPage& page) { page.backspace(); };
const auto del = [](TextPage& page) { page.deleteAtCursor(); };
const auto enter = [](TextPage& page) { page.splitLine(); };

// The cursor in column c stands on string index c - 1: backspace in column 3 of "abcd" takes index
// 1, the b, and goes to column 2. A join puts the next line at the cursor: after "abc" there is
// room for 77 of the 80 characters, the last three are lost, and the lines below move up.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextPageEditing,
    ::testing::Values(
        EditCase{"typing inserts and drops column 80",
                 {eighty},
                 1,
                 1,
                 typing('X'),
                 {"X" + eighty.substr(0, 79)},
                 1,
                 2},
        EditCase{"typing in column 80 goes on at the next line",
                 {"ab"},
                 3,
                 80,
                 typing('X'),
                 {"ab", "", std::string(79, ' ') + "X"},
                 4,
                 1},
        EditCase{"typing in column 80 of line 10 stays there",
                 {},
                 10,
                 80,
                 typing('X'),
                 {"", "", "", "", "", "", "", "", "", std::string(79, ' ') + "X"},
                 10,
                 80},
        EditCase{
            "backspace takes the character on the left", {"abcd"}, 1, 3, backspace, {"acd"}, 1, 2},
        EditCase{"backspace in column 1 does nothing",
                 {"ab", "cd"},
                 2,
                 1,
                 backspace,
                 {"ab", "cd"},
                 2,
                 1},
        EditCase{"backspace blanks column 80",
                 {eighty},
                 1,
                 80,
                 backspace,
                 {eighty.substr(0, 78) + eighty.substr(79)},
                 1,
                 79},
        EditCase{"del takes the character at the cursor",
                 {"abcd", "next"},
                 1,
                 2,
                 del,
                 {"acd", "next"},
                 1,
                 2},
        EditCase{"del at the end of line 9 joins line 10",
                 tenLines,
                 9,
                 8,
                 del,
                 {"L1", "L2", "L3", "L4", "L5 five", "L6", "L7", "L8", "L9 nineL10 ten", ""},
                 9,
                 8},
        EditCase{"del joins what fits and closes the gap",
                 {"abc", eighty, "third", "fourth"},
                 1,
                 4,
                 del,
                 {"abc" + eighty.substr(0, 77), "third", "fourth"},
                 1,
                 4},
        EditCase{"del on line 10 has no line to join", tenLines, 10, 9, del, tenLines, 10, 9},
        EditCase{"enter on line 5 drops line 10",
                 tenLines,
                 5,
                 3,
                 enter,
                 {"L1", "L2", "L3", "L4", "L5", " five", "L6", "L7", "L8", "L9 nine"},
                 6,
                 1},
        EditCase{"enter in column 1 moves the whole line down",
                 {"ab", "cd"},
                 1,
                 1,
                 enter,
                 {"", "ab", "cd"},
                 2,
                 1},
        EditCase{"enter on line 10 changes nothing", tenLines, 10, 2, enter, tenLines, 10, 2}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names and wants them
        // unique, so two descriptions must differ in more than punctuation.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

struct MoveCase {
    const char* what;
    int line, column;
    void (TextPage::*move)();
    int lineAfter, columnAfter;
};

// The two ends of a line differ: right in column 80 goes on to column 1 of the next line, but left
// in column 1 stays instead of climbing to the line above.
TEST(TextPageCursor, StaysOnThePage) {
    const MoveCase cases[] = {
        {"right in column 80", 4, 80, &TextPage::right, 5, 1},
        {"right at the end of the page", 10, 80, &TextPage::right, 10, 80},
        {"left in column 1", 3, 1, &TextPage::left, 3, 1},
        {"up on line 1", 1, 7, &TextPage::up, 1, 7},
        {"down on line 10", 10, 7, &TextPage::down, 10, 7},
        {"down keeps the column", 2, 7, &TextPage::down, 3, 7},
    };
    for (const MoveCase& move : cases) {
        TextPage page;
        page.moveTo(move.line, move.column);
        (page.*move.move)();
        EXPECT_EQ(page.cursorLine(), move.lineAfter) << move.what;
        EXPECT_EQ(page.cursorColumn(), move.columnAfter) << move.what;
    }
    TextPage page;
    // One past the last line and one past the last column: both are pulled back to the edge.
    page.moveTo(11, 81);
    EXPECT_EQ(page.cursorLine(), 10);
    EXPECT_EQ(page.cursorColumn(), 80);
}

// Both ends of the range belong to it, so a change in one line has first equal to last, and an
// edit that changes nothing gives an empty range.
TEST(TextPageCursor, ReportsTheLinesToRedraw) {
    TextPage page = pageOf(tenLines);
    page.moveTo(3, 80);
    TextPage::ChangedLines typed = page.type('X');
    EXPECT_EQ(typed.first, 3) << "the line typed in, though the cursor went on to line 4";
    EXPECT_EQ(typed.last, 3);
    TextPage::ChangedLines split = page.splitLine();
    EXPECT_EQ(split.first, 4);
    EXPECT_EQ(split.last, 10);
    page.moveTo(10, 1);
    EXPECT_TRUE(page.splitLine().empty());
    page.moveTo(1, 1);
    EXPECT_TRUE(page.backspace().empty());
}

}  // namespace
}  // namespace genealogy
