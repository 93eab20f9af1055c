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

// Lines of the notes text, counted from 1 as the editor shows them, and the records of a longer
// file that came after the lines read, kept so that a save gives them back.
class NotesText {
  public:
    explicit NotesText(int lineCount = 0);
    int lineCount() const { return static_cast<int>(lines_.size()); }
    void resize(int lineCount);
    void clear();  // every line blank, nothing kept
    std::string& line(int number) { return lines_[number - 1]; }
    const std::string& line(int number) const { return lines_[number - 1]; }
    // The last line with a character other than a blank within columns 1..lastColumn; 0 when
    // there is none.
    int lastTextLine(int lastColumn) const;

    // Whole records of the file past line `afterLine`, which the text does not hold.
    void keepRecords(int afterLine, std::string records);
    // Records that go in front of the kept ones. Pre: hasKeptRecords().
    void keepInFront(const std::string& records) { keptRecords_.insert(0, records); }
    bool hasKeptRecords() const { return !keptRecords_.empty(); }
    int keptAfterLine() const { return keptAfterLine_; }
    const std::string& keptRecords() const { return keptRecords_; }

  private:
    std::vector<std::string> lines_;
    int keptAfterLine_ = 0;
    std::string keptRecords_;
};

// The text the notes editor works on; kantelvo has 400 lines, saldoma 500.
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
