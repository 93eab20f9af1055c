#include "tree/notes_file.h"

#include <algorithm>

#include "core/program_state.h"
#include "platform/dos_files.h"

namespace tree {

NotesText::NotesText(int lineCount) {
    resize(lineCount);
}

void NotesText::resize(int lineCount) {
    lines_.assign(static_cast<std::size_t>(lineCount), std::string(notesLineLength, ' '));
}

void NotesText::clear() {
    for (auto& text : lines_) text.assign(notesLineLength, ' ');
}

int NotesText::lastTextLine(int lastColumn) const {
    for (int number = lineCount(); number >= 1; --number) {
        const std::string& text = lines_[number - 1];
        if (text.find_first_not_of(' ') < static_cast<std::size_t>(lastColumn)) return number;
    }
    return 0;
}

int notesLines() {
    return core::isKantelvo() ? 400 : 500;
}

NotesText& notesText() {
    static NotesText text;
    if (text.lineCount() != notesLines()) text.resize(notesLines());
    return text;
}

void readNotes(std::FILE* file, NotesText& text, int maxLines) {
    int limit = std::min(maxLines, text.lineCount());
    char record[notesRecordSize];
    for (int number = 1; number <= limit; ++number) {
        std::size_t got = std::fread(record, 1, notesRecordSize, file);
        if (got == 0) return;
        std::size_t characters = std::min<std::size_t>(got, notesLineLength);
        text.line(number).replace(0, characters, record, characters);
        if (got < notesRecordSize) return;
    }
}

bool writeNotesFile(std::string_view dosName, const NotesText& text, int count) {
    platform::AtomicFileWriter writer(dosName);
    std::string records;
    records.reserve(static_cast<std::size_t>(count) * notesRecordSize);
    for (int number = 1; number <= count && number <= text.lineCount(); ++number) {
        records += text.line(number);
        records += '#';
    }
    return writer.write(records.data(), records.size()) && writer.commit();
}

}  // namespace tree
