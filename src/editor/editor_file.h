#pragma once
// The notes file beside the tree file: read when the editor is entered with no unsaved
// changes, and written by F9.
#include "tree/notes_file.h"

namespace editor {

// Names the notes file after currentFileName and reads it into the text, which is blank first;
// the last line is never read, so a full file leaves it blank, and the lines of a longer file
// past those read are kept with the text. A missing file is created empty. False, with nothing
// read or made, when the name is taken by something that is not a file (a directory, a FIFO, a
// link to nothing): the editor must not use it.
bool loadNotes(tree::NotesText& text);

// Once for each notes file that goes on past the lines the text holds: a note below the window
// that those lines are not shown but kept.
void tellOfKeptLines(const tree::NotesText& text, int screenRows);

// F9: writes the text up to its last line with text (kantelvo one line more), and the lines kept
// past it, while the message row above the captions says so. A failed save says so there and
// leaves the text unsaved.
void saveNotes(const tree::NotesText& text, int screenRows);

}  // namespace editor
