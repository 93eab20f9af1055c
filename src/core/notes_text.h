#pragma once
// The text of the notes beside a tree file, as the notes editor works on it.
#include <string>
#include <vector>

namespace core {

inline constexpr int notesLineLength = 80;

// Lines of the notes text, counted from 1 as the editor shows them, and the records of a longer
// file that came after the lines read, kept so that a save gives them back.
class NotesText {
  public:
    NotesText() = default;
    explicit NotesText(int lineCount);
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

}  // namespace core
