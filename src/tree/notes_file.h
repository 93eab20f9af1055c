#pragma once
// The notes beside a tree file: lines of 80 characters, stored as records of 81 bytes (the 80
// characters and "#"), with no line ends. The text lives for the whole run.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tree {

inline constexpr int notesLineLength = 80;
inline constexpr int notesRecordSize = 81;

// Lines of the notes text, counted from 1 as the editor shows them.
class NotesText {
  public:
    explicit NotesText(int lineCount = 0);
    int lineCount() const { return static_cast<int>(lines_.size()); }
    void resize(int lineCount);
    void clear();  // every line blank
    std::string& line(int number) { return lines_[number - 1]; }
    const std::string& line(int number) const { return lines_[number - 1]; }
    // The last line with a character other than a blank within columns 1..lastColumn; 0 when
    // there is none.
    int lastTextLine(int lastColumn) const;

  private:
    std::vector<std::string> lines_;
};

// The text the notes editor works on; kantelvo has 400 lines, saldoma 500.
NotesText& notesText();
int notesLines();

// Reads records from the start of the file while it has data and fewer than maxLines lines
// have been read; a record cut short counts with what was read of it. Lines not read keep
// their content.
void readNotes(std::FILE* file, NotesText& text, int maxLines);

// Writes lines 1..count as records through a temporary file; false when it could not.
bool writeNotesFile(std::string_view dosName, const NotesText& text, int count);

}  // namespace tree
