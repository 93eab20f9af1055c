/*
 * Keeps the text lines and the cursor of the form's text page and edits them in memory, without
 * drawing. Each editing operation returns the range of lines it changed, which the form session
 * uses to redraw just those rows. Lines have a fixed length padded with blanks, so inserting and
 * removing shift characters within the array. The cursor counts from 1 while the arrays count from
 * 0.
 */
#include "genealogy/person_form_text_page.h"

#include <algorithm>

namespace genealogy {
namespace {

constexpr std::uint8_t blank = ' ';

TextPage::Line blankLine() {
    TextPage::Line line;
    line.fill(blank);
    return line;
}

}  // namespace

TextPage::TextPage() {
    lines_.fill(blankLine());
}

void TextPage::moveTo(int line, int column) {
    cursorLine_ = std::clamp(line, 1, lineCount);
    cursorColumn_ = std::clamp(column, 1, columnCount);
}

TextPage::ChangedLines TextPage::type(std::uint8_t character) {
    Line& text = current();
    const int index = cursorColumn_ - 1;
    // Shifted from the right end because source and target overlap; in column 80 nothing moves and
    // the character there is replaced.
    std::copy_backward(text.begin() + index, text.end() - 1, text.end());
    text[index] = character;
    const int typedLine = cursorLine_;
    if (cursorColumn_ < columnCount) {
        ++cursorColumn_;
    } else if (cursorLine_ < lineCount) {
        ++cursorLine_;
        cursorColumn_ = 1;
    }
    return {typedLine, typedLine};
}

void TextPage::removeAt(int index) {
    Line& text = current();
    std::copy(text.begin() + index + 1, text.end(), text.begin() + index);
    text.back() = blank;
}

TextPage::ChangedLines TextPage::backspace() {
    if (cursorColumn_ == 1) return {};
    --cursorColumn_;
    // From column 5 the cursor goes to 4, and index 3, the character in column 4, is removed.
    removeAt(cursorColumn_ - 1);
    return {cursorLine_, cursorLine_};
}

bool TextPage::blankFromCursor() const {
    const Line& text = lines_[cursorLine_ - 1];
    return std::all_of(text.begin() + cursorColumn_ - 1, text.end(),
                       [](std::uint8_t c) { return c == blank; });
}

TextPage::ChangedLines TextPage::deleteAtCursor() {
    if (!blankFromCursor() || cursorLine_ == lineCount) {
        removeAt(cursorColumn_ - 1);
        return {cursorLine_, cursorLine_};
    }
    // Columns cursor..80 take the first 81 - cursor characters of the next line.
    const Line& next = lines_[cursorLine_];
    // With the cursor in column 71, room is 10: columns 71 to 80 are filled.
    const int room = columnCount - cursorColumn_ + 1;
    std::copy_n(next.begin(), room, current().begin() + cursorColumn_ - 1);
    // next refers into lines_, so its text has to be taken before this shift overwrites it.
    std::copy(lines_.begin() + cursorLine_ + 1, lines_.end(), lines_.begin() + cursorLine_);
    lines_.back() = blankLine();
    return {cursorLine_, lineCount};
}

TextPage::ChangedLines TextPage::splitLine() {
    if (cursorLine_ == lineCount) return {};
    Line& text = current();
    Line below = blankLine();
    const int index = cursorColumn_ - 1;
    std::copy(text.begin() + index, text.end(), below.begin());
    std::fill(text.begin() + index, text.end(), blank);
    std::copy_backward(lines_.begin() + cursorLine_, lines_.end() - 1, lines_.end());
    lines_[cursorLine_] = below;
    const int splitAt = cursorLine_;
    ++cursorLine_;
    cursorColumn_ = 1;
    return {splitAt, lineCount};
}

void TextPage::left() {
    if (cursorColumn_ > 1) --cursorColumn_;
}

void TextPage::right() {
    if (cursorColumn_ < columnCount) {
        ++cursorColumn_;
    } else if (cursorLine_ < lineCount) {
        ++cursorLine_;
        cursorColumn_ = 1;
    }
}

void TextPage::up() {
    if (cursorLine_ > 1) --cursorLine_;
}

void TextPage::down() {
    if (cursorLine_ < lineCount) ++cursorLine_;
}

}  // namespace genealogy
