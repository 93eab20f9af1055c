#pragma once
// The full-screen notes editor of both programs: the notes of the open tree, in the text mode
// with the 8-pixel font, with typing, splitting and joining lines, a block of whole lines marked
// with the pointer that can be cut and pasted, saving beside the tree file and printing a range
// of lines.
namespace editor {

// Edits the notes of the tree in currentFileName. Refuses a tree without a file name.
void notesEditor();

// The EDIT menu's "text editor": only a tree with a file name has notes to edit.
void textEditorCommand();

// A blank first character of currentFileName means the tree has not been saved under a name.
bool treeHasFileName();

// The line shown in the window's first row; kept in the program state from one call of the
// editor to the next.
int& notesTop();

}  // namespace editor
