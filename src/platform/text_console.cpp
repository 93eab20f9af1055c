/*
 * Keeps the screen as one row-major vector of cells and moves a 1-based cursor over it. Text goes
 * byte by byte through writeChar, which carries out the control bytes itself and hands the others
 * to putGlyph; that fills the cell, wraps, and lets lineFeed move down or scroll. Numbers are
 * turned into text first and take the same path. Changes to cells, cursor place or cursor shape
 * raise changes_, sometimes more than once for a single call, so a reader can compare counts but
 * not take them as a number of operations.
 */
#include "platform/text_console.h"

#include <algorithm>
#include <cstdio>

namespace platform {

TextConsole::TextConsole() {
    setRows(25);
}

// The grid is sized from rows_, so rows_ is set first. The cursor goes home because cell() does
// not check its arguments: a cursor left on row 40 of 50 would index past a 25-row grid.
void TextConsole::setRows(int rows) {
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(rows_) * columns, Cell{' ', 7});
    attribute_ = 7;
    cursorColumn_ = 1;
    cursorRow_ = 1;
    ++changes_;
}

void TextConsole::textColor(int colour) {
    // 0x70 keeps the background, and 0x8F takes the foreground and the blink bit from the
    // argument, so a colour without 128 also ends blinking. Attribute 0x17 with colour 142 (0x8E)
    // becomes 0x9E.
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x8F));
}

void TextConsole::textBackground(int colour) {
    // Foreground and blink bit stay. Colour 9 is cut to 1 and so gives background bits 0x10.
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour & 7) << 4));
}

void TextConsole::gotoXY(int column, int row) {
    if (column < 1 || column > columns || row < 1 || row > rows_) return;
    cursorColumn_ = column;
    cursorRow_ = row;
    ++changes_;
}

bool TextConsole::cursorShown() const {
    const bool off = (cursorStart_ & 0x20) != 0 || cursorStart_ > cursorEnd_ || cursorStart_ < 0 ||
                     cursorEnd_ > 31;
    return !off && cursorColumn_ >= 1 && cursorRow_ >= 1 && cursorColumn_ <= columns &&
           cursorRow_ <= rows();
}

void TextConsole::setCursorShape(int startLine, int endLine) {
    cursorStart_ = startLine;
    cursorEnd_ = endLine;
    ++changes_;
}

void TextConsole::clearScreen() {
    std::fill(cells_.begin(), cells_.end(), Cell{' ', attribute_});
    cursorColumn_ = 1;
    cursorRow_ = 1;
    ++changes_;
}

void TextConsole::clearToEndOfLine() {
    // The cursor's own cell is cleared too, and the cursor stays where it is.
    for (int column = cursorColumn_; column <= columns; ++column)
        cell(column, cursorRow_) = Cell{' ', attribute_};
    ++changes_;
}

void TextConsole::lineFeed() {
    if (cursorRow_ < rows_) {
        ++cursorRow_;
    } else {
        // On the last row the text moves instead of the cursor. The column is left alone in both
        // cases; a carriage return is what resets it.
        scrollRect(1, 1, columns, rows_, attribute_, true);
    }
}

void TextConsole::putGlyph(std::uint8_t character, bool keepAttribute) {
    Cell& target = cell(cursorColumn_, cursorRow_);
    target.character = character;
    if (!keepAttribute) target.attribute = attribute_;
    // The wrap happens as soon as column 80 is filled, not at the next character, so a glyph in
    // the bottom right cell scrolls the screen at once. This keeps the cursor column in 1..80, as
    // the unchecked cell() needs.
    if (++cursorColumn_ > columns) {
        cursorColumn_ = 1;
        lineFeed();
    }
    ++changes_;
}

void TextConsole::writeChar(std::uint8_t character) {
    switch (character) {
        case 7:
            return;
        case 8:
            if (cursorColumn_ > 1) --cursorColumn_;
            ++changes_;
            return;
        case 10:
            lineFeed();
            ++changes_;
            return;
        case 13:
            cursorColumn_ = 1;
            ++changes_;
            return;
        default:
            putGlyph(character, false);
    }
}

void TextConsole::teletype(std::uint8_t character) {
    // These must be the same four bytes that writeChar treats as controls; one left out here would
    // be painted as a glyph.
    if (character == 7 || character == 8 || character == 10 || character == 13) {
        writeChar(character);
        return;
    }
    putGlyph(character, true);
}

void TextConsole::write(std::string_view cp437) {
    for (char c : cp437) writeChar(static_cast<std::uint8_t>(c));
}

void TextConsole::writeLine(std::string_view cp437) {
    write(cp437);
    writeChar(13);
    writeChar(10);
}

void TextConsole::writeRightAligned(std::string_view cp437, int width) {
    // The size is made signed before use, so text wider than the field gives a negative pad and no
    // blanks. "42" in width 5 gets three.
    for (int pad = width - static_cast<int>(cp437.size()); pad > 0; --pad) writeChar(' ');
    write(cp437);
}

void TextConsole::writeNumber(long long value, int width) {
    writeRightAligned(std::to_string(value), width);
}

void TextConsole::writeFixed(double value, int width, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    writeRightAligned(buffer, width);
}

void TextConsole::scrollRect(int left, int top, int right, int bottom, std::uint8_t fill, bool up) {
    // Clipping comes first since cell() is unchecked. A rectangle wholly off the screen ends up
    // with its edges crossed and returns without counting a change.
    left = std::max(left, 1);
    top = std::max(top, 1);
    right = std::min(right, columns);
    bottom = std::min(bottom, rows_);
    if (left > right || top > bottom) return;
    if (up) {
        // Rows are copied in the direction that reads each source row before it is overwritten:
        // downward from the top here, upward from the bottom in the other branch. A one-row
        // rectangle skips the copying and is just blanked.
        for (int row = top; row < bottom; ++row)
            for (int column = left; column <= right; ++column)
                cell(column, row) = cell(column, row + 1);
        for (int column = left; column <= right; ++column) cell(column, bottom) = Cell{' ', fill};
    } else {
        for (int row = bottom; row > top; --row)
            for (int column = left; column <= right; ++column)
                cell(column, row) = cell(column, row - 1);
        for (int column = left; column <= right; ++column) cell(column, top) = Cell{' ', fill};
    }
    ++changes_;
}

void TextConsole::scrollUp(int left, int top, int right, int bottom, std::uint8_t fillAttribute) {
    scrollRect(left, top, right, bottom, fillAttribute, true);
}

void TextConsole::scrollDown(int left, int top, int right, int bottom, std::uint8_t fillAttribute) {
    scrollRect(left, top, right, bottom, fillAttribute, false);
}

Cell TextConsole::cellAt(int column, int row) const {
    if (column < 1 || column > columns || row < 1 || row > rows_) return Cell{};
    return cells_[(row - 1) * columns + (column - 1)];
}

void TextConsole::setCellAt(int column, int row, Cell value) {
    if (column < 1 || column > columns || row < 1 || row > rows_) return;
    cell(column, row) = value;
    ++changes_;
}

void TextConsole::setAttributeAt(int column, int row, std::uint8_t attribute) {
    if (column < 1 || column > columns || row < 1 || row > rows_) return;
    cell(column, row).attribute = attribute;
    ++changes_;
}

std::string TextConsole::rowText(int row) const {
    std::string text;
    if (row < 1 || row > rows_) return text;
    // A valid row gives exactly 80 characters, trailing blanks included.
    for (int column = 1; column <= columns; ++column)
        text += static_cast<char>(cells_[(row - 1) * columns + (column - 1)].character);
    return text;
}

}  // namespace platform
