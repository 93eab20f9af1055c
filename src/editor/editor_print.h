#pragma once
// F10: a range of notes lines to the printer, asked for in a box over the window.
#include "tree/notes_file.h"

namespace editor {

// Tests the printer, asks for the first and last line and for a key to start, and prints the
// lines whole (80 characters each). Returns when printing is done or was given up; the editor
// then sets up its screen again.
void printNotes(const tree::NotesText& text);

}  // namespace editor
