/*
 * Runs a text-mode screen with a list window and a card window, of which one is active. The loop
 * in run polls keys, left clicks and right clicks, then lets the resting pointer highlight and
 * scroll. Clicking a list line has the program's fillCard build a card, which becomes the active
 * window. Both windows share one scheme: a top line per window, changed by paging or scrolling and
 * then drawn. The handlers for keys and left clicks return false to leave the screen.
 */
#include "view/list_search_screen.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/console_helpers.h"
#include "shell/mouse.h"
#include "shell/sounds.h"
#include "view/scroll_window.h"

namespace view {
namespace {

using platform::machine;
using platform::screen;

constexpr int pixelsPerCell = 8;
constexpr int cardScrollPauseMs = 40;
constexpr int backToListPauseMs = 100;
constexpr int endToneHz = 200, endToneMs = 200;
// The list's highlight covers columns 2 to 40 counted from 0, and ends on row 22.
constexpr int highlightFirstColumn = 2, highlightLastColumn = 40, lastHighlightRow = 22;
// The list line shown on screen row r is line r + top - listRowOffset.
constexpr int listRowOffset = 6;
// Where the resting pointer scrolls a window, and the EXIT field, in columns and rows counted
// from 1: the list forward from row 23 down, the card forward from rows 20 and 21, and each
// back from the rows at the top (the list's up to a row of the program's own).
struct Cells {
    int left, right, top, bottom;

    bool hold(int column, int row) const {
        return column >= left && column <= right && row >= top && row <= bottom;
    }
};
// The open-ended bottom is for hold only; pixelsOfCells would overflow on it when multiplying by
// 8.
constexpr Cells listForwardCells{2, 71, 23, std::numeric_limits<int>::max()};
constexpr Cells cardForwardCells{2, 80, 20, 21};
constexpr Cells cardBackCells{2, 60, 1, 3};
constexpr int listBackLeft = 2, listBackRight = 51;
constexpr Cells exitCells{70, 80, 24, 24};
// The list scrolls forward only while its top line is more than this before its last line.
constexpr int listForwardStop = 5;

enum class PageButton { none, forward, back, farForward, first };

// For a window whose right edge is column 80, columns 78 and 79 hold the forward pair and 75 and
// 76 the backward pair, one step on the first row below the top and the larger jump on the second.
PageButton pageButtonAt(const ScrollWindow& window, int column, int row) {
    const bool onRight = column == window.right - 2 || column == window.right - 1;
    const bool onLeft = column == window.right - 5 || column == window.right - 4;
    if (row == window.top + 1 && onRight) return PageButton::forward;
    if (row == window.top + 1 && onLeft) return PageButton::back;
    if (row == window.top + 2 && onRight) return PageButton::farForward;
    if (row == window.top + 2 && onLeft) return PageButton::first;
    return PageButton::none;
}

// The top line after a page button; paging never goes past the last line.
int pagedTopLine(PageButton button, int top, int last) {
    // With 31 lines, forward from 1 gives 17, but from 17 it stays, since 33 is past the end. Far
    // forward from 1 gives 31; from 17 it moves only 5, to 22.
    switch (button) {
        case PageButton::forward:
            if (top + 16 <= last) top += 16;
            break;
        case PageButton::back:
            top -= 16;
            break;
        case PageButton::farForward:
            top += top + 30 > last ? 5 : 30;
            break;
        case PageButton::first:
        case PageButton::none:
            top = 1;
            break;
    }
    return std::clamp(top, 1, std::max(last, 1));
}

int pointerColumn() {
    return shell::cellColumnAt(shell::mouseX());
}

int pointerRow() {
    return shell::cellRowAt(shell::mouseY());
}

// Pixels from the first of a cell's to the last of a cell's, or from one pixel to another.
struct Pixels {
    int left, right, top, bottom;

    bool hold(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Cells count from 1 and pixels from 0, so columns 70 to 80 become pixels 552 to 639, both ends
// included.
Pixels pixelsOfCells(const Cells& cells) {
    return {(cells.left - 1) * pixelsPerCell, cells.right * pixelsPerCell - 1,
            (cells.top - 1) * pixelsPerCell, cells.bottom * pixelsPerCell - 1};
}

// Where a click picks the list line shown on its row.
Pixels listLinePixels(bool byPixelEdges) {
    constexpr Cells listLineCells{5, 71, 3, 24};
    return byPixelEdges ? Pixels{32, 560, 16, 184} : pixelsOfCells(listLineCells);
}

// By pixel edges the area starts a whole cell further right and down than by cells, and ends one
// pixel later.
Pixels windowPixels(const ScrollWindow& window, bool byPixelEdges) {
    if (!byPixelEdges) return pixelsOfCells({window.left, window.right, window.top, window.bottom});
    return {window.left * pixelsPerCell, window.right * pixelsPerCell, window.top * pixelsPerCell,
            window.bottom * pixelsPerCell};
}

// Holds references to the style and content, so both must outlive it. The card window has no lines
// until a list line is first clicked.
class ListSearch {
  public:
    ListSearch(const ListSearchStyle& style, const ListSearchContent& content)
        : style_(style), content_(content) {}

    void run();

  private:
    bool listMode() const { return active_ == WindowId::list; }
    WindowLines linesOf(WindowId id) const;
    // The window's id is the index into topLines_. The reference lets callers move the window's
    // top line in place.
    int& topLine(WindowId id) { return topLines_[static_cast<int>(id)]; }
    void draw(WindowId id);
    void drawBoth();
    void activate(WindowId id);
    void scrollOneLine(WindowId id, int direction, int pauseMs);
    void followPointer();
    void highlightUnderPointer(int row);
    // False when the screen is left.
    bool actOnKey();
    bool actOnClick(int x, int y);
    bool showCard(int number);
    void actOnRightClick(int x, int y);
    int listLineOnRow(int row) const;
    bool isBlankListLine(int number) const;
    bool inListLines(int x, int y) const;
    bool inWindowArea(WindowId id, int x, int y) const;

    const ListSearchStyle& style_;
    const ListSearchContent& content_;
    ScreenLines card_;
    WindowId active_ = WindowId::list;
    int topLines_[2] = {1, 1};
    // Counted from 1; 0 means that no row is highlighted.
    int highlightedRow_ = 0;
};

WindowLines ListSearch::linesOf(WindowId id) const {
    if (id == WindowId::list) return {&content_.list, content_.listLength};
    return {&card_, static_cast<int>(card_.size())};
}

void ListSearch::draw(WindowId id) {
    drawScrollWindow(id, linesOf(id), topLines_[static_cast<int>(id)],
                     {listMode(), style_.listModeNote, false});
    // Forgetting the row makes the next followPointer highlight it again even if the pointer has
    // not moved.
    if (id == WindowId::list) highlightedRow_ = 0;
}

void ListSearch::drawBoth() {
    // The windows overlap, so the list goes last to lie on top; both callers run in list mode.
    draw(WindowId::card);
    draw(WindowId::list);
}

void ListSearch::activate(WindowId id) {
    // Set before drawing, because draw passes on whether the list is active.
    active_ = id;
    draw(id);
}

// Does no range check of its own: followPointer tests the top line before each call.
void ListSearch::scrollOneLine(WindowId id, int direction, int pauseMs) {
    int& top = topLine(id);
    top += direction;
    if (style_.scrollsWithBios) {
        scrollByBios(id, linesOf(id), top, direction);
        machine().pauseMs(pauseMs);
    } else {
        machine().pauseMs(pauseMs);
        drawScrollWindow(id, linesOf(id), top, {listMode(), style_.listModeNote, true});
    }
}

void ListSearch::highlightUnderPointer(int row) {
    // A pointer outside the highlight rows leaves the last highlight standing.
    if (row < style_.firstHighlightRow || row > lastHighlightRow || row == highlightedRow_) return;
    shell::highlightRow(row - 1, highlightFirstColumn, highlightLastColumn);
    if (highlightedRow_)
        shell::restoreRow(highlightedRow_ - 1, highlightFirstColumn, highlightLastColumn);
    highlightedRow_ = row;
}

// Called on every pass of the loop, so a pointer left in a scroll zone keeps scrolling one line at
// a time, paced by the pause in scrollOneLine.
void ListSearch::followPointer() {
    const int column = pointerColumn();
    const int row = pointerRow();
    if (listMode()) {
        highlightUnderPointer(row);
        int& top = topLine(WindowId::list);
        if (listForwardCells.hold(column, row) && top < content_.listLength - listForwardStop) {
            scrollOneLine(WindowId::list, 1, style_.listScrollPauseMs);
            if (top == content_.listLength - style_.listEndToneDistance)
                shell::beep(endToneHz, endToneMs);
        } else if (Cells{listBackLeft, listBackRight, 1, style_.lastScrollBackRow}.hold(column,
                                                                                        row) &&
                   top > 1) {
            scrollOneLine(WindowId::list, -1, style_.listScrollPauseMs);
        }
        return;
    }
    int& top = topLine(WindowId::card);
    if (cardForwardCells.hold(column, row) && top < static_cast<int>(card_.size())) {
        scrollOneLine(WindowId::card, 1, cardScrollPauseMs);
    } else if (cardBackCells.hold(column, row) && top > 1) {
        scrollOneLine(WindowId::card, -1, cardScrollPauseMs);
    }
}

bool ListSearch::actOnKey() {
    const std::uint8_t key = machine().readKey();
    if (key == 0) {
        // An extended key arrives as 0 followed by a second code, which must be consumed here or
        // the next pass would take it for a key of its own.
        machine().readKey();
        return true;
    }
    if (key != platform::keys::escape) return true;
    if (listMode()) return false;
    machine().pauseMs(backToListPauseMs);
    activate(WindowId::list);
    return true;
}

int ListSearch::listLineOnRow(int row) const {
    return row + topLines_[static_cast<int>(WindowId::list)] - listRowOffset;
}

bool ListSearch::isBlankListLine(int number) const {
    const std::string& line = linesOf(WindowId::list).line(number);
    return line.empty() || line[0] == ' ';
}

bool ListSearch::inListLines(int x, int y) const {
    return listLinePixels(style_.clicksByPixelEdges).hold(x, y);
}

bool ListSearch::inWindowArea(WindowId id, int x, int y) const {
    return windowPixels(scrollWindow(id), style_.clicksByPixelEdges).hold(x, y);
}

bool ListSearch::showCard(int number) {
    // Built aside, so a refused card leaves the old one untouched. The top line then returns to 1,
    // since the old one could lie past the end of a shorter card.
    ScreenLines card;
    if (!content_.fillCard(number, card)) return false;
    card_ = std::move(card);
    topLine(WindowId::card) = 1;
    activate(WindowId::card);
    return true;
}

bool ListSearch::actOnClick(int x, int y) {
    const auto [column, row] = shell::textCellAt(x, y);
    // Tested first because the EXIT field shares columns 70 and 71 of row 24 with the list lines.
    if (exitCells.hold(column, row)) return false;
    const PageButton button = pageButtonAt(scrollWindow(active_), column, row);
    if (button != PageButton::none) {
        int& top = topLine(active_);
        top = pagedTopLine(button, top, linesOf(active_).last);
        draw(active_);
        return true;
    }
    if (listMode() && inListLines(x, y)) {
        const int number = listLineOnRow(row);
        if (number < 1 || isBlankListLine(number)) return true;
        return showCard(number);
    }
    // The list is tested first, so where the windows overlap a click activates the list.
    if (inWindowArea(WindowId::list, x, y))
        activate(WindowId::list);
    else if (inWindowArea(WindowId::card, x, y))
        activate(WindowId::card);
    return true;
}

void ListSearch::actOnRightClick(int x, int y) {
    if (!listMode() || !inListLines(x, y)) return;
    const int number = listLineOnRow(shell::textCellAt(x, y).row);
    if (number <= 1 || isBlankListLine(number)) return;
    content_.rightClick(number);
    screen().textBackground(0);
    screen().clearScreen();
    drawBoth();
    shell::mouseShow();
    // Drops clicks made while the program's handler ran, so that they do not act on the redrawn
    // screen.
    shell::clearMouseEvents();
}

void ListSearch::run() {
    screen().textBackground(0);
    screen().clearScreen();
    drawBoth();
    shell::mouseShow();
    shell::clearMouseEvents();
    for (;;) {
        if (machine().keyPressed() && !actOnKey()) return;
        if (shell::leftReleased() && !actOnClick(shell::mouseX(), shell::mouseY())) return;
        // Calling an empty std::function throws, so the handler is tested before the event is
        // taken.
        if (content_.rightClick && shell::rightReleased())
            actOnRightClick(shell::mouseX(), shell::mouseY());
        followPointer();
    }
}

}  // namespace

ListSearchContent listOfEntries(int nodeCount, std::size_t entryCount,
                                const std::function<std::string(std::size_t index)>& entry) {
    constexpr int minimumNodes = 30;
    constexpr std::size_t blankEntryLength = 30;
    ListSearchContent content;
    // 12 nodes give 31 lines and 40 give 41. Entries past that length are dropped, and unused
    // lines stay blank, which makes clicks on them do nothing.
    content.listLength = std::max(nodeCount, minimumNodes) + 1;
    content.list.assign(content.listLength, std::string(blankEntryLength, ' '));
    const std::size_t entries = std::min<std::size_t>(entryCount, content.listLength);
    for (std::size_t index = 0; index < entries; ++index) content.list[index] = entry(index);
    return content;
}

std::string cutTo(std::string line, std::size_t width) {
    // The test keeps resize from padding a shorter line.
    if (line.size() > width) line.resize(width);
    return line;
}

void listSearchScreen(const ListSearchStyle& style, const ListSearchContent& content) {
    ListSearch(style, content).run();
}

}  // namespace view
