#pragma once
// One input of the notes fuzz target, checked. The first byte picks the program (bit 0) and the
// letter case in which the notes file lies beside the tree file NOTES.SMP or NOTES.mkp (bits 1
// and 2); the rest is the notes file. Entering the editor must read it as records of 80
// characters and a separator, a record cut short keeping what it has. F9 must then write whole
// records over the same file that keep every line of the old file, up to its last line with
// text, as it was: a save without edits loses nothing a user wrote, however long the file. The
// fuzz target aborts on a fault; the unit tests run the seed corpus and every past finding
// through the same check.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/program_state.h"
#include "editor/editor_file.h"
#include "support/scratch_directory.h"
#include "support/scripted_program.h"
#include "tree/file_names.h"
#include "tree/notes_file.h"

namespace editor::testing {

inline constexpr int notesScreenRows = 50;

// Line `number` as the file holds it: its record's 80 characters, or as many as the file has
// of a record cut short, the rest blank.
inline std::string recordLine(std::string_view file, int number) {
    std::string line(tree::notesLineLength, ' ');
    const std::size_t start = static_cast<std::size_t>(number - 1) * tree::notesRecordSize;
    if (start < file.size()) {
        std::string_view record = file.substr(start, tree::notesLineLength);
        line.replace(0, record.size(), record);
    }
    return line;
}

// Lines of the editor's window past the file's records are blank; the last line of the editor
// is left alone, since the file may go on past it.
inline std::string readFault(const tree::NotesText& text, std::string_view file) {
    if (text.lineCount() < tree::notesLines()) return "the editor holds fewer lines than it must";
    for (int number = 1; number <= text.lineCount(); ++number)
        if (text.line(number).size() != static_cast<std::size_t>(tree::notesLineLength))
            return "line " + std::to_string(number) + " is not 80 characters long";
    for (int number = 1; number < tree::notesLines(); ++number)
        if (text.line(number) != recordLine(file, number))
            return "line " + std::to_string(number) + " is not the file's";
    return {};
}

// The last line of a notes file with text in columns 1 to 78, the columns in which a save looks
// for the end of the text.
inline int lastLineWithText(std::string_view file) {
    const int records =
        static_cast<int>((file.size() + tree::notesRecordSize - 1) / tree::notesRecordSize);
    for (int number = records; number >= 1; --number)
        if (recordLine(file, number).find_first_not_of(' ') < tree::notesLineLength - 2u)
            return number;
    return 0;
}

// The save must leave one file, the notes file in the case in which it was found, of whole
// records, with every line of the old file up to its last line with text.
inline std::string savedFault(const std::filesystem::path& notesFile, std::string_view old) {
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++files;
    if (files != 1) return "the save left another file beside the notes";
    std::ifstream stream(notesFile, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(stream),
                            std::istreambuf_iterator<char>()};
    if (saved.empty() || saved.size() % tree::notesRecordSize != 0)
        return "the saved file is not a whole number of records";
    for (int number = 1, last = lastLineWithText(old); number <= last; ++number)
        if (recordLine(saved, number) != recordLine(old, number))
            return "line " + std::to_string(number) + " of the file was not saved back";
    return {};
}

// The fault found with this input, or an empty string.
inline std::string checkNotesInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return {};
    const std::uint8_t choice = data[0];
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    constexpr const char* notesNames[] = {"NOTES.doc", "notes.doc", "NOTES.DOC", "Notes.Doc"};
    const std::filesystem::path notesFile = notesNames[(choice >> 1) & 3];
    const bool kantelvo = (choice & 1) == 0;

    testsupport::ScratchDirectory directory;
    testsupport::ScriptedProgram program(kantelvo ? core::Program::kantelvo
                                                  : core::Program::saldoma);
    core::state().currentFileName = tree::nameBuffer(kantelvo ? "NOTES.SMP" : "NOTES.mkp");
    testsupport::writeFile(notesFile, file);

    tree::NotesText& text = tree::notesText();
    loadNotes(text);
    if (std::string fault = readFault(text, file); !fault.empty()) return fault;

    core::state().editorTextChanged = true;
    if (!program.run([&] { saveNotes(text, notesScreenRows); })) return "saving waited for input";
    if (core::state().editorTextChanged) return "the save did not succeed";
    return savedFault(notesFile, file);
}

}  // namespace editor::testing
