#pragma once
// The 80-column colour text screen: character and attribute cells as the PC's video memory held
// them, the cursor, the current text attribute, and the output rules of a PC console (wrap at
// column 80, scroll at the bottom row).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 7;
};

class TextConsole {
  public:
    static constexpr int columns = 80;

    TextConsole();

    // 25 rows with the 16-line font; 43 or 50 rows with the 8-line font. Clears the screen.
    void setRows(int rows);
    int rows() const { return rows_; }

    // Text attribute: low nibble foreground, bits 4..6 background, bit 7 blink.
    // textColor takes 0..15, plus 128 for blinking; textBackground uses the low three bits,
    // since the attribute byte has room for eight background colours only.
    void textColor(int colour);
    void textBackground(int colour);
    std::uint8_t textAttribute() const { return attribute_; }
    void setTextAttribute(std::uint8_t attribute) { attribute_ = attribute; }

    // Cursor, 1-based; positions outside the screen are ignored as the console ignored them.
    void gotoXY(int column, int row);
    int whereX() const { return cursorColumn_; }
    int whereY() const { return cursorRow_; }
    void setCursorShape(int startLine, int endLine);
    int cursorStartLine() const { return cursorStart_; }
    int cursorEndLine() const { return cursorEnd_; }
    // Whether the adapter shows the cursor (in the visible phase of its blink): a start line past
    // the end line, or one with bit 5 set, turns it off, and so does a place outside the screen.
    bool cursorShown() const;

    void clearScreen();
    void clearToEndOfLine();

    // Console output. Bytes 7 (bell, ignored), 8 (back one column), 10 (line feed) and 13
    // (carriage return) act as controls; every other byte is a glyph.
    void writeChar(std::uint8_t character);
    void write(std::string_view cp437);
    void writeLine(std::string_view cp437 = {});
    // Right-aligned in the given width, as the console's formatted write did; a wider value
    // is written whole.
    void writeRightAligned(std::string_view cp437, int width);
    void writeNumber(long long value, int width = 0);
    void writeFixed(double value, int width, int decimals);

    // Teletype output of the video BIOS: like writeChar, but the bell is a glyph-less control
    // and the character takes the attribute already in the cell.
    void teletype(std::uint8_t character);

    // Video BIOS window scroll by one line inside the rectangle (1-based, inclusive); the freed
    // line is filled with blanks in fillAttribute.
    void scrollUp(int left, int top, int right, int bottom, std::uint8_t fillAttribute);
    void scrollDown(int left, int top, int right, int bottom, std::uint8_t fillAttribute);

    // Direct video memory access (1-based). Out-of-screen positions read a blank and write
    // nothing.
    Cell cellAt(int column, int row) const;
    void setCellAt(int column, int row, Cell cell);
    void setAttributeAt(int column, int row, std::uint8_t attribute);
    // The characters of one row, CP437.
    std::string rowText(int row) const;

    // Grows with every change of cells, so a front end knows when to present.
    std::uint64_t changeCount() const { return changes_; }

  private:
    Cell& cell(int column, int row) { return cells_[(row - 1) * columns + (column - 1)]; }
    void putGlyph(std::uint8_t character, bool keepAttribute);
    void lineFeed();
    void scrollRect(int left, int top, int right, int bottom, std::uint8_t fill, bool up);

    int rows_ = 25;
    std::vector<Cell> cells_;
    std::uint8_t attribute_ = 7;
    int cursorColumn_ = 1;
    int cursorRow_ = 1;
    int cursorStart_ = 6;
    int cursorEnd_ = 7;
    std::uint64_t changes_ = 0;
};

}  // namespace platform
