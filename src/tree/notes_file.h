#pragma once
// The notes beside a tree file: lines of 80 characters, stored as records of 81 bytes (the 80
// characters and "#"), with no line ends. The text lives for the whole run.
#include <cstdio>
#include <string>
#include <string_view>

#include "core/notes_text.h"

namespace tree {

using core::notesLineLength;
inline constexpr int notesRecordSize = 81;

using core::NotesText;

// The text the notes editor works on, kept in the program state; kantelvo has 400 lines,
// saldoma 500.
NotesText& notesText();
int notesLines();

// Reads records from the start of the file while it has data and fewer than maxLines lines
// have been read; a record cut short counts with what was read of it. Lines not read keep
// their content. When the file goes on past those lines with text, its further records are
// kept with the text (a record cut short made whole with blanks and "#"); a file that goes on
// with blank lines only keeps nothing, as a save drops blank lines at the end anyway.
void readNotes(std::FILE* file, NotesText& text, int maxLines);

// Writes the text through a temporary file; false when it could not. The lines go up to the
// last one with text in columns 1..lastTextColumn; kantelvo writes one line more, within the
// text (two lines when all are blank), saldoma exactly that line (one when all are blank).
// A text with kept records writes every line before them, any later line up to the last with
// text, and then the kept records unchanged, so a long file loses no line.
bool writeNotesFile(std::string_view dosName, const NotesText& text, int lastTextColumn);

}  // namespace tree
