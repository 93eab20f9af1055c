#pragma once
// The list-search screen of both programs: two overlapping framed windows on the text screen,
// the list of every node of the tree and, above it, the card of the node last clicked in the
// list. The program hands in the list and makes the cards; the screen draws both windows, pages
// and scrolls them, and follows the pointer until the user leaves with Esc or EXIT.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tree/tree_walk.h"
#include "view/screen_lines.h"

namespace view {

// Where the two programs' screens differ.
struct ListSearchStyle {
    // The list's row highlight follows the pointer from this row down to row 22.
    int firstHighlightRow;
    // The pointer in rows 1 to this row scrolls the list back.
    int lastScrollBackRow;
    int listScrollPauseMs;
    // The tone that warns of the list's end sounds when its top line is this far before its
    // last line.
    int listEndToneDistance;
    // A one-line scroll moves the text with the video BIOS and writes the one new line; otherwise
    // the window's lines are written again.
    bool scrollsWithBios;
    // Where a click picks a list line or activates a window. Whole text cells: the list lines
    // take columns 5 to 71 and rows 3 to 24, a window its own cells. Pixel edges: the list lines
    // take pixels 32 to 560 across and 16 to 184 down, a window the pixels from 8 times its left
    // column and top row to 8 times its right column and bottom row.
    bool clicksByPixelEdges;
    // Written at the foot of the screen while the list is active (CP437); empty for none.
    std::string listModeNote;
};

struct ListSearchContent {
    ScreenLines list;
    // The list's last line: paging and scrolling stop there, and no line past it is written.
    int listLength = 0;
    // Makes the card of list line `number`, whose first character is not a blank. False when
    // the screen is to be left instead.
    std::function<bool(int number, ScreenLines& card)> fillCard;
    // A right click on list line `number` above 1 whose first character is not a blank. The
    // windows are drawn again afterwards. Empty where the program offers none.
    std::function<void(int number)> rightClick;
};

// The list of a screen: every node of the tree after the blank first line. Its length is the
// node count, taken as 30 when smaller, plus one; line i is entry(i - 1) while there are
// entries, and 30 blanks after them.
ListSearchContent listOfEntries(int nodeCount, std::size_t entryCount,
                                const std::function<std::string(std::size_t index)>& entry);

// Appends, after the last of the lines, a line for `node` and one for each node below it, in
// preorder: lineOf(node, depth), the node itself at depth 0.
template <typename Node, typename LineOf>
void appendBranchLines(ScreenLines& lines, const Node& node, LineOf lineOf) {
    tree::walkPreorderWithDepthUntil(&node, [&](const Node& below, int depth) {
        lines.push_back(lineOf(below, depth));
        return false;
    });
}

// Keeps the first `width` characters of the line.
std::string cutTo(std::string line, std::size_t width);

// Runs the screen until the user leaves it.
void listSearchScreen(const ListSearchStyle& style, const ListSearchContent& content);

}  // namespace view
