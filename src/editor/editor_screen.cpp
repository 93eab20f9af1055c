/*
 * Paints the notes window and the status rows cell by cell, working out from the window's first
 * line which line each row shows. The scroll functions move what is already on screen and write
 * just the row that came into view, so callers change notesTop first and pass the new value.
 */
#include "editor/editor_screen.h"

#include <string>

#include "platform/machine.h"
#include "shell/bilingual.h"

namespace editor {
namespace {

using platform::screen;

constexpr int positionColumn = 70;
constexpr int positionWidth = 10;

void putCells(int column, int row, std::string_view cp437, std::uint8_t attribute) {
    // Text past column 80 is dropped, not carried to the next row: from column 70, 11 characters
    // fit.
    for (std::size_t i = 0; i < cp437.size() && column + static_cast<int>(i) <= 80; ++i)
        screen().setCellAt(column + static_cast<int>(i), row,
                           {static_cast<std::uint8_t>(cp437[i]), attribute});
}

}  // namespace

void writeWindowRow(const tree::NotesText& text, int top, int row) {
    int line = top + row - 1;
    static const std::string blank(tree::notesLineLength, ' ');
    putCells(1, row, line >= 1 && line <= text.lineCount() ? text.line(line) : blank,
             windowAttribute);
}

void writeWindow(const tree::NotesText& text, int top) {
    for (int row = 1; row <= windowRows; ++row) writeWindowRow(text, top, row);
}

void scrollWindowUp(const tree::NotesText& text, int top) {
    // The row below the window scrolls in with it and is written over at once; the row that
    // frees under it is one of the empty rows.
    screen().scrollUp(1, 1, 80, windowRows + 1, emptyAttribute);
    writeWindowRow(text, top, windowRows);
}

void scrollWindowDown(const tree::NotesText& text, int top) {
    // The region ends at the window's last row, so the line there drops out and the rows below
    // stay untouched.
    screen().scrollDown(1, 1, 80, windowRows, windowAttribute);
    writeWindowRow(text, top, 1);
}

// Changes colours and leaves the characters; a last row above the first shades nothing.
void shadeRows(int firstRow, int lastRow, std::uint8_t attribute) {
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 1; column <= 80; ++column)
            screen().setAttributeAt(column, row, attribute);
}

void writeStatus(int column, int row, std::string_view cp437) {
    putCells(column, row, cp437, statusAttribute);
}

void writeCaptions(int screenRows) {
    std::string captions =
        shell::say("Esc-Exit", "Esc-poistu") + shell::say(" F10=PRINT", "  F10=TULOSTUS") +
        shell::say("  F9=SAVE", "  F9=TALLETA") + shell::say("   Del=Cut", "  Del=leikkaa") +
        shell::say("   F8=Paste", "   F8=Liitä");
    writeStatus(1, screenRows - 1, captions);
}

void showPosition(int line, int column, int row, int screenRows) {
    // Without this a shorter position would leave old digits behind, as when "9:1:9" follows
    // "100:80:40".
    writeStatus(positionColumn, screenRows, std::string(positionWidth, ' '));
    writeStatus(positionColumn, screenRows,
                std::to_string(line) + ":" + std::to_string(column) + ":" + std::to_string(row));
}

}  // namespace editor
