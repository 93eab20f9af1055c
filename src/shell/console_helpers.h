#pragma once
// The small console operations every screen uses: the name input line, framed boxes, the row
// highlight of menus and lists, the printer check, and yes/no answers.
#include <cstdint>
#include <string_view>

#include "core/short_string.h"

namespace shell {

// Reads a name of at most 30 characters at the cursor into `field`, upper-casing a..z, ä and ö.
// kantelvo's form starts with a blank field and detects Esc as the first key (nameEscaped);
// saldoma's leaves the field as it was when the line is empty and skips leading blanks.
void nameInput(core::NameField& field);

// A filled box with a double-line frame (columns and rows 1-based, inclusive). The text
// colour stays the frame colour afterwards.
void drawBox(int x1, int y1, int x2, int y2, int frameColour, int backgroundColour);

// Row r and columns c1..c2, all counted from 0: blue on red, or back to light cyan on black.
// A row that begins with "*" is a heading and is left alone.
void highlightRow(int row, int firstColumn, int lastColumn);
void restoreRow(int row, int firstColumn, int lastColumn);

// Sends an empty line to the printer; when that fails, says so for 1.5 s and returns false.
bool printerReady();

// Writes CP437 text from column, row (1-based): in the current colours, or in a text colour.
void writeAt(int column, int row, std::string_view cp437);
void writeAt(int column, int row, int colour, std::string_view cp437);

// K, Y, k and y are yes in both languages.
bool isYes(std::uint8_t key);

// Waits for one key and returns its character; an extended key (character 0) is read whole.
std::uint8_t readOneKey();
// A prompt that asks for Enter: reads a whole line and ignores it.
void waitForEnter();

}  // namespace shell
