/*
 * Holds the notes as numbered lines that start as 80 blanks, beside the file records kept from
 * past them.
 */
#include "core/notes_text.h"

#include <utility>

namespace core {

NotesText::NotesText(int lineCount) {
    resize(lineCount);
}

// Existing lines are blanked too, not only added or cut; kept records stay.
void NotesText::resize(int lineCount) {
    lines_.assign(static_cast<std::size_t>(lineCount), std::string(notesLineLength, ' '));
}

void NotesText::clear() {
    for (auto& text : lines_) text.assign(notesLineLength, ' ');
    keepRecords(0, {});
}

int NotesText::lastTextLine(int lastColumn) const {
    for (int number = lineCount(); number >= 1; --number) {
        const std::string& text = lines_[number - 1];
        // A blank line gives npos, which fails the test. Indexes start at 0, so column 60 is index
        // 59.
        if (text.find_first_not_of(' ') < static_cast<std::size_t>(lastColumn)) return number;
    }
    return 0;
}

void NotesText::keepRecords(int afterLine, std::string records) {
    keptRecords_ = std::move(records);
    keptAfterLine_ = keptRecords_.empty() ? 0 : afterLine;
}

}  // namespace core
