#pragma once
// The editor's changes to the notes text, apart from the screen: each keeps every line exactly
// 80 characters long and the number of lines fixed, so a line pushed past the end is lost and a
// line freed at the end becomes blank. A text that keeps further records of a longer file loses
// no line with text: one pushed past the end goes in front of those records. Lines and columns
// count from 1.
#include <string>
#include <vector>

#include "tree/notes_file.h"

namespace editor {

// A block is cut into at most this many lines: the most that the 40-row window can mark.
inline constexpr int cutLinesCapacity = 39;

// The lines last cut, kept for repeated pastes.
struct CutLines {
    std::vector<std::string> lines;
    bool ready = false;  // a cut has been made since the window was last set up

    bool pastable() const { return ready && !lines.empty(); }
};

// The character goes in at the column; the rest of the line moves one place right and its 80th
// character is lost.
void insertCharacter(tree::NotesText& text, int line, int column, char character);

// The character at the column goes; the rest of the line moves left and column 80 is blank.
void removeCharacter(tree::NotesText& text, int line, int column);

// True when the line holds only blanks from the column to its end.
bool restIsBlank(const tree::NotesText& text, int line, int column);

// The characters from the column on start a new line below it, and are blanked in the line;
// the lines below move down one and the last line is lost.
void splitLine(tree::NotesText& text, int line, int column);

// The next line's first 81 - column characters fill the line from the column; the rest of the
// next line is lost and the lines after it move up one. Nothing happens at the last line.
void joinNextLine(tree::NotesText& text, int line, int column);

// Copies the first lines of the block (at most cutLinesCapacity) into `cut` and removes those
// lines: the lines after them move up and the freed lines at the end become blank.
// Pre: 1 <= firstLine <= lastLine <= lineCount.
void cutBlock(tree::NotesText& text, int firstLine, int lastLine, CutLines& cut);

// The cut lines go in below the line; the lines below move down by as many as are pasted, and
// those pushed past the end are lost. No pasted line goes beyond the line two before the last,
// so the end of the text always keeps two lines that a paste cannot fill.
void pasteLines(tree::NotesText& text, int belowLine, const CutLines& cut);

}  // namespace editor
