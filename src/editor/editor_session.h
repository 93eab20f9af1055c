#pragma once
// The state of one call of the notes editor: the cursor, the marked block and the cut lines.
// The text itself and the window's first line (notesTop) outlive the call.
#include "editor/editor_lines.h"
#include "editor/notes_editor.h"
#include "tree/notes_file.h"

namespace editor {

// Whole lines marked with the pointer: the window rows the drag covered and the text lines
// they showed.
struct MarkedBlock {
    bool marked = false;
    int firstRow = 0, lastRow = 0;  // lastRow is the row below the block
    int firstLine = 0, lastLine = 0;
};

struct Session {
    Session(tree::NotesText& notes, int rows) : text(notes), screenRows(rows) {}

    tree::NotesText& text;
    int screenRows;  // of the 8-pixel-font mode
    int cursorLine = 1, cursorColumn = 1;
    MarkedBlock block;
    CutLines cut;

    int lineCount() const { return text.lineCount(); }
    int cursorRow() const { return cursorLine - notesTop() + 1; }
};

}  // namespace editor
