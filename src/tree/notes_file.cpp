/*
 * Moves the notes between memory and a file of fixed-size records. Reading fills the lines of the
 * text first and hands whatever text follows them to it as kept records; writing puts the lines
 * out and then those records. A long file thus survives a read and a save, provided both use the
 * same text object.
 */
#include "tree/notes_file.h"

#include <algorithm>

#include "core/program_state.h"
#include "platform/dos_files.h"

namespace tree {
namespace {

std::string remainingBytes(std::FILE* file) {
    std::string bytes;
    char block[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    return bytes;
}

// Every 81st byte is the record's end mark and is skipped, so a record of blanks counts as empty.
bool recordsHoldText(const std::string& records) {
    for (std::size_t at = 0; at < records.size(); ++at)
        if (at % notesRecordSize != notesLineLength && records[at] != ' ') return true;
    return false;
}

// The records left in the file, the last one made whole; nothing when none of them has text.
std::string remainingRecordsWithText(std::FILE* file) {
    std::string records = remainingBytes(file);
    std::size_t cutShort = records.size() % notesRecordSize;
    if (cutShort > 0) {
        // The remainder is 1 to 80, so the count is never negative: 100 bytes leave 19, and 61
        // blanks plus the mark give 162, two whole records.
        records.append(notesLineLength - cutShort, ' ');
        records += '#';
    }
    if (!recordsHoldText(records)) return {};
    return records;
}

// How many lines a save writes before the kept records.
int linesToWrite(const NotesText& text, int lastTextColumn) {
    if (text.hasKeptRecords())
        return std::max(text.keptAfterLine(), text.lastTextLine(notesLineLength));
    int last = text.lastTextLine(lastTextColumn);
    if (core::traits().notesKeepALineAfterTheText)
        return std::min(text.lineCount(), std::max(last, 1) + 1);
    return std::max(last, 1);
}

}  // namespace

int notesLines() {
    return core::traits().notesLines;
}

NotesText& notesText() {
    NotesText& text = core::state().notesText;
    if (text.lineCount() != notesLines()) text.resize(notesLines());
    return text;
}

void readNotes(std::FILE* file, NotesText& text, int maxLines) {
    // Cleared first because the loop can return early, which would leave records of an earlier
    // file to be saved with this one.
    text.keepRecords(0, {});
    int limit = std::min(maxLines, text.lineCount());
    char record[notesRecordSize];
    for (int number = 1; number <= limit; ++number) {
        std::size_t got = std::fread(record, 1, notesRecordSize, file);
        if (got == 0) return;
        std::size_t characters = std::min<std::size_t>(got, notesLineLength);
        text.line(number).replace(0, characters, record, characters);
        if (got < notesRecordSize) return;
    }
    // Reached only when every record up to the limit was full, so the file stands right after
    // them.
    text.keepRecords(limit, remainingRecordsWithText(file));
}

bool writeNotesFile(std::string_view dosName, const NotesText& text, int lastTextColumn) {
    int count = linesToWrite(text, lastTextColumn);
    std::string records;
    records.reserve(static_cast<std::size_t>(count) * notesRecordSize);
    for (int number = 1; number <= count; ++number) {
        records += text.line(number);
        records += '#';
    }
    const std::string& kept = text.keptRecords();
    platform::AtomicFileWriter writer(dosName);
    // A failed write ends the chain before the commit.
    return writer.write(records.data(), records.size()) && writer.write(kept.data(), kept.size()) &&
           writer.commit();
}

}  // namespace tree
