#pragma once
// The editing keys of the notes editor: typing, splitting and joining lines, cutting the marked
// block and pasting it, moving the cursor and the window, saving.
#include "editor/editor_session.h"

namespace editor {

enum class AfterKey { editing, print, leave };

// Reads the waiting key (both codes of an extended key) and acts on it.
// Pre: a key is waiting.
AfterKey actOnKey(Session& session);

// Down one row; in the window's last row the text scrolls up instead. Not past the last line.
void cursorDown(Session& session);

}  // namespace editor
