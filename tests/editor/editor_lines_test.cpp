/*
 * Checks the editor's changes to a text of 80-character lines: inserting and removing within a
 * line, splitting and joining, cutting and pasting blocks. Each test builds a text from short
 * strings, applies a change and compares every line without its trailing blanks. Lines and columns
 * count from 1. The number of lines stays the same, so a change that adds a line pushes the last
 * one out: it is lost, or goes in front of the kept records when the text has some.
 */
#include "editor/editor_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace editor {
namespace {

using Lines = std::vector<std::string>;

// A text of `count` lines holding the given ones first, each padded with blanks to 80.
tree::NotesText textOf(const Lines& lines, int count) {
    tree::NotesText text(count);
    // Exactly as many characters are replaced as are put in, which keeps the line at 80. The text
    // must have at least as many lines as are given, and none of these may be longer than 80.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.line(static_cast<int>(i) + 1).replace(0, lines[i].size(), lines[i]);
    return text;
}

// Every line without its trailing blanks; fails when a line is not 80 characters long.
Lines shown(const tree::NotesText& text) {
    Lines lines;
    for (int number = 1; number <= text.lineCount(); ++number) {
        const std::string& line = text.line(number);
        // An ASSERT would not compile here, since it returns without a value; the check therefore
        // lets the loop go on.
        EXPECT_EQ(line.size(), 80u) << "line " << number;
        std::size_t end = line.find_last_not_of(' ');
        // A blank line becomes "", which is how the expected results write it.
        lines.push_back(end == std::string::npos ? "" : line.substr(0, end + 1));
    }
    return lines;
}

// A line without a blank, 1 + 78 + 1 characters, whose two ends show which side a change has cut
// off.
std::string full(char first, char last) {
    return first + std::string(78, '-') + last;
}

// before may list fewer lines than the text has, since the rest is blank, but after must list all
// of them, because the two lists are compared whole.
struct LineCase {
    const char* what;
    Lines before;
    std::function<void(tree::NotesText&)> change;
    Lines after;
};

TEST(EditorLines, ChangesWithinAndAcrossLines) {
    // In the join at column 78, columns 78 to 80 take "bcd" from the next line. The rest of that
    // line, "efgh", goes with it when the lines below move up. A split works the other way: at
    // column 4 of "abcdef" everything from the d on moves to a new line, and the last line of the
    // text drops out.
    const LineCase cases[] = {
        {"insert in the middle",
         {"abcd"},
         [](auto& t) { insertCharacter(t, 1, 3, 'X'); },
         {"abXcd", "", ""}},
        {"insert at column 80",
         {full('a', 'z')},
         [](auto& t) { insertCharacter(t, 1, 80, 'X'); },
         {full('a', 'X'), "", ""}},
        {"insert at column 1 loses the 80th",
         {full('a', 'z')},
         [](auto& t) { insertCharacter(t, 1, 1, 'X'); },
         {"Xa" + std::string(78, '-'), "", ""}},
        {"remove at column 1",
         {"abc", "next"},
         [](auto& t) { removeCharacter(t, 1, 1); },
         {"bc", "next", ""}},
        {"remove at column 80 leaves a blank",
         {full('a', 'z')},
         [](auto& t) { removeCharacter(t, 1, 80); },
         {'a' + std::string(78, '-'), "", ""}},
        {"split in the middle",
         {"abcdef", "two", "three"},
         [](auto& t) { splitLine(t, 1, 4); },
         {"abc", "def", "two"}},
        {"split at column 1 opens an empty line",
         {"one", "two"},
         [](auto& t) { splitLine(t, 1, 1); },
         {"", "one", "two"}},
        {"split pushes the last line out",
         {"one", "two", "three"},
         [](auto& t) { splitLine(t, 2, 2); },
         {"one", "t", "wo"}},
        {"split of the last line keeps no rest",
         {"one", "two", "three"},
         [](auto& t) { splitLine(t, 3, 3); },
         {"one", "two", "th"}},
        {"join pulls the lines below up",
         {"ab", "cd", "ef"},
         [](auto& t) { joinNextLine(t, 1, 3); },
         {"abcd", "ef", ""}},
        {"join takes only what fits",
         {std::string(76, 'a'), "bcdefgh", "ef"},
         [](auto& t) { joinNextLine(t, 1, 78); },
         {std::string(76, 'a') + " bcd", "ef", ""}},
        {"join at the last line does nothing",
         {"ab", "cd", "ef"},
         [](auto& t) { joinNextLine(t, 3, 3); },
         {"ab", "cd", "ef"}},
    };
    for (const LineCase& test : cases) {
        SCOPED_TRACE(test.what);
        // Three lines are the fewest that show a changed line, its neighbour and what happens at
        // the end.
        tree::NotesText text = textOf(test.before, 3);
        test.change(text);
        EXPECT_EQ(shown(text), test.after);
    }
}

TEST(EditorLines, RestIsBlankLooksFromTheColumnToTheEnd) {
    tree::NotesText text = textOf({"ab  c"}, 1);
    // The c stands in column 5, so the rest is blank from column 6 on; the blanks before the c do
    // not matter.
    EXPECT_FALSE(restIsBlank(text, 1, 5));
    EXPECT_TRUE(restIsBlank(text, 1, 6));
    EXPECT_TRUE(restIsBlank(text, 1, 80));
}

Lines numbered(int first, int last) {
    Lines lines;
    for (int number = first; number <= last; ++number)
        lines.push_back("line " + std::to_string(number));
    return lines;
}

TEST(EditorLines, CutKeepsAtMost39LinesAndCloses) {
    tree::NotesText text = textOf(numbered(1, 50), 50);
    CutLines cut;
    cutBlock(text, 3, 47, cut);  // 45 lines
    ASSERT_EQ(cut.lines.size(), 39u);
    EXPECT_TRUE(cut.pastable());
    // Cut lines keep their full 80 characters, so only the beginning is compared.
    EXPECT_EQ(cut.lines.front().substr(0, 6), "line 3");
    EXPECT_EQ(cut.lines.back().substr(0, 7), "line 41");
    Lines expected = numbered(1, 2);
    for (const std::string& line : numbered(42, 50)) expected.push_back(line);
    // Eleven lines are left, 2 before the cut and 9 after it; the text still has 50, the others
    // blank.
    expected.resize(50);
    EXPECT_EQ(shown(text), expected);
}

TEST(EditorLines, PasteGoesBelowTheLineAndStopsTwoLinesBeforeTheEnd) {
    CutLines cut;
    // One letter and 79 blanks make the full line that a text must consist of.
    cut.lines = {std::string("A").append(79, ' '), std::string("B").append(79, ' '),
                 std::string("C").append(79, ' ')};
    // The lines did not come from cutBlock, so the test itself has to mark them as ready for
    // pasting.
    cut.ready = true;
    struct Case {
        const char* what;
        int belowLine;
        Lines after;
    };
    const Case cases[] = {
        {"in the middle, the lines pushed past the end are lost",
         1,
         {"1", "A", "B", "C", "2", "3", "4", "5"}},
        {"room for one line", 5, {"1", "2", "3", "4", "5", "A", "6", "7"}},
        {"no room", 6, {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        tree::NotesText text = textOf({"1", "2", "3", "4", "5", "6", "7", "8"}, 8);
        pasteLines(text, test.belowLine, cut);
        EXPECT_EQ(shown(text), test.after);
    }
}

// The kept records, one line each without its trailing blanks.
Lines kept(const tree::NotesText& text) {
    Lines lines;
    const std::string& records = text.keptRecords();
    // The records stand one after another in a single string. Each step covers a whole record,
    // while the text taken from it leaves out the separator at its end.
    for (std::size_t at = 0; at < records.size(); at += tree::notesRecordSize) {
        std::string line = records.substr(at, tree::notesLineLength);
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return lines;
}

TEST(EditorLines, LinesPushedPastTheEndOfALongFileGoInFrontOfItsKeptRecords) {
    CutLines cut;
    cut.lines = {std::string("A").append(79, ' ')};
    cut.ready = true;
    struct Case {
        const char* what;
        std::function<void(tree::NotesText&)> change;
        Lines after;
        Lines keptAfter;
    };
    // The text has four lines, the last one blank, and one kept record behind them. A line pushed
    // out with text becomes the first kept record, since it stood before the others in the file.
    const Case cases[] = {
        {"a split pushes out a blank last line: nothing more is kept",
         [](auto& t) { splitLine(t, 1, 2); },
         {"o", "ne", "two", "three"},
         {"kept"}},
        {"the next split pushes out a line with text",
         [](auto& t) {
             // This split uses up the blank last line, so that the next one has to push out
             // "three".
             splitLine(t, 1, 2);
             splitLine(t, 1, 1);
         },
         {"", "o", "ne", "two"},
         {"three", "kept"}},
        {"a paste pushes out as many lines as it pastes",
         [&cut](auto& t) {
             // With text in the last line, the single pasted line pushes out "four" and not a
             // blank.
             t.line(4).replace(0, 4, "four");
             pasteLines(t, 1, cut);
         },
         {"one", "A", "two", "three"},
         {"four", "kept"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        tree::NotesText text = textOf({"one", "two", "three"}, 4);
        // "kept" and 76 blanks are the 80 characters of a record; the # takes the place of its
        // separator, which kept() leaves out.
        text.keepRecords(3, std::string("kept").append(76, ' ') + "#");
        test.change(text);
        EXPECT_EQ(shown(text), test.after);
        EXPECT_EQ(kept(text), test.keptAfter);
    }
}

}  // namespace
}  // namespace editor
