#pragma once
// What the notes editor shows: the text window of 40 rows, the marked block's shading, the key
// captions, the cursor's position and the save messages below the window. Cells are written
// straight into video memory, so every byte of a line shows as its glyph (a notes line may hold
// control codes) and writing at the last column never scrolls the screen.
#include <cstdint>
#include <string_view>

#include "tree/notes_file.h"

namespace editor {

inline constexpr int windowRows = 40;

inline constexpr std::uint8_t windowAttribute = 0x70;  // black on light grey
inline constexpr std::uint8_t blockAttribute = 0x28;   // dark grey on green
inline constexpr std::uint8_t statusAttribute = 0x0F;  // white on black
inline constexpr std::uint8_t emptyAttribute = 0x07;   // the blank rows below the window

// Screen row `row` of the window shows line `top` + row - 1; rows past the last line are blank.
void writeWindowRow(const tree::NotesText& text, int top, int row);
void writeWindow(const tree::NotesText& text, int top);

// The video BIOS scroll of the window by one line, with the line that comes into view written
// in the freed row.
void scrollWindowUp(const tree::NotesText& text, int top);    // `top` is the new first line
void scrollWindowDown(const tree::NotesText& text, int top);  // likewise

// Rows first..last of the window take the attribute across all 80 columns.
void shadeRows(int firstRow, int lastRow, std::uint8_t attribute);

// Text (CP437) in white on black from the column on, within the row.
void writeStatus(int column, int row, std::string_view cp437);

// The key captions in row `screenRows` - 1.
void writeCaptions(int screenRows);

// "line:column:row" at column 70 of the last row, after clearing 10 columns.
void showPosition(int line, int column, int row, int screenRows);

}  // namespace editor
