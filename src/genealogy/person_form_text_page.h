#pragma once
// The ten free-text lines of the person form as a page of 10 lines of 80 columns, with the text
// cursor and the editing operations of the page. Lines and columns count from 1.
// Invariant: the cursor stays on lines 1 to 10 and columns 1 to 80, whatever is typed.
#include <array>
#include <cstdint>

namespace genealogy {

class TextPage {
  public:
    static constexpr int lineCount = 10;
    static constexpr int columnCount = 80;
    using Line = std::array<std::uint8_t, columnCount>;

    // The lines an operation changed, first to last; empty when first > last.
    struct ChangedLines {
        int first = 1;
        int last = 0;
        bool empty() const { return first > last; }
    };

    TextPage();

    const Line& line(int number) const { return lines_[number - 1]; }
    void setLine(int number, const Line& text) { lines_[number - 1] = text; }
    int cursorLine() const { return cursorLine_; }
    int cursorColumn() const { return cursorColumn_; }
    // Out-of-page positions are pulled back onto the page.
    void moveTo(int line, int column);

    // Inserts at the cursor; the character in column 80 falls off. The cursor moves right, from
    // column 80 to column 1 of the next line, except on the last line, where it stays.
    ChangedLines type(std::uint8_t character);
    // Deletes left of the cursor; nothing in column 1.
    ChangedLines backspace();
    // With only blanks from the cursor on and a line below: pulls the start of the next line up
    // to the cursor (what does not fit is dropped) and closes the gap below. Otherwise deletes
    // the character at the cursor.
    ChangedLines deleteAtCursor();
    // Moves the text from the cursor on to a new line below; the last line falls off the page.
    // The last line itself has nothing below it and stays as it is.
    ChangedLines splitLine();

    void left();
    void right();
    void up();
    void down();

  private:
    Line& current() { return lines_[cursorLine_ - 1]; }
    // Removes the character at the 0-based index; column 80 becomes blank.
    void removeAt(int index);
    bool blankFromCursor() const;

    std::array<Line, lineCount> lines_;
    int cursorLine_ = 1;
    int cursorColumn_ = 1;
};

}  // namespace genealogy
