/*
 * Checks that a notes file longer than the editor's text survives being read and saved. readNotes
 * fills the first lines of a NotesText and keeps the records beyond them, unless those are all
 * blank; writeNotesFile puts the kept records back after the edited lines. Without kept records
 * the end of the file depends on the current program, so each round trip sets that before it
 * reads. The helpers use relative paths and need a ScratchDirectory in place.
 */
#include "tree/notes_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "support/scratch_directory.h"

namespace {

constexpr int textLines = 5;  // a small text: 4 lines are read, as the editor reads L - 1

// A record is the line padded with blanks to notesLineLength, then "#". The line must not be
// longer than that, or the unsigned subtraction wraps to a huge count.
std::string record(const std::string& line) {
    return line + std::string(tree::notesLineLength - line.size(), ' ') + "#";
}

std::string records(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += record(line);
    return bytes;
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads textLines - 1 = 4 lines into a text of 5, so the fifth record of a file is the first that
// can be kept.
tree::NotesText readBytes(const std::string& bytes) {
    tree::NotesText text(textLines);
    testsupport::writeFile("in.doc", bytes);
    std::FILE* file = std::fopen("in.doc", "rb");
    tree::readNotes(file, text, textLines - 1);
    std::fclose(file);
    return text;
}

struct RoundTrip {
    const char* what;
    core::Program program;
    std::string file;
    std::function<void(tree::NotesText&)> edit;
    std::string saved;
};

TEST(NotesFile, ReadAndSavedAgainKeepsEveryLineOfTheFile) {
    using core::Program;
    auto none = [](tree::NotesText&) {};
    const std::vector<RoundTrip> cases = {
        {"a file that fits: kantelvo one line more", Program::kantelvo, records({"a", "b"}), none,
         records({"a", "b", ""})},
        {"a file that fits: saldoma up to its text", Program::saldoma, records({"a", "b", "", ""}),
         none, records({"a", "b"})},
        {"a longer file comes back as it was", Program::kantelvo,
         records({"1", "2", "", "4", "5", "", "7", ""}), none,
         records({"1", "2", "", "4", "5", "", "7", ""})},
        {"saldoma keeps the longer file too", Program::saldoma,
         records({"1", "2", "3", "4", "5", "6"}), none, records({"1", "2", "3", "4", "5", "6"})},
        {"an edit within the lines read", Program::kantelvo,
         records({"1", "2", "3", "4", "5", "6"}),
         [](tree::NotesText& text) { text.line(2) = record("two").substr(0, 80); },
         records({"1", "two", "3", "4", "5", "6"})},
        {"text on the line after those read goes before the kept lines", Program::saldoma,
         records({"1", "2", "3", "4", "5"}),
         [](tree::NotesText& text) { text.line(5).replace(0, 3, "new"); },
         records({"1", "2", "3", "4", "new", "5"})},
        {"the kept lines follow all lines read, blank ones too", Program::kantelvo,
         records({"1", "", "", "", "5"}), none, records({"1", "", "", "", "5"})},
        {"kept text in the last columns counts", Program::kantelvo,
         records({"1", "2", "3", "4", std::string(78, ' ') + "xy"}), none,
         records({"1", "2", "3", "4", std::string(78, ' ') + "xy"})},
        {"a kept record cut short is made whole", Program::kantelvo,
         records({"1", "2", "3", "4"}) + "tail", none, records({"1", "2", "3", "4", "tail"})},
        {"a file going on with blank lines only keeps nothing", Program::saldoma,
         records({"1", "2", "3", "4", "", "", ""}) + "   ", none, records({"1", "2", "3", "4"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScratchDirectory scratch;
        core::resetState(c.program);
        tree::NotesText text = readBytes(c.file);
        c.edit(text);
        // One case has kept text only in columns 79 and 80, beyond the 78 passed here, and it must
        // still be saved.
        ASSERT_TRUE(tree::writeNotesFile("out.doc", text, 78));
        EXPECT_EQ(fileBytes("out.doc"), c.saved);
    }
}

TEST(NotesFile, ReadingAgainReplacesWhatWasKept) {
    testsupport::ScratchDirectory scratch;
    tree::NotesText text = readBytes(records({"1", "2", "3", "4", "5"}));
    ASSERT_TRUE(text.hasKeptRecords());
    EXPECT_EQ(text.keptAfterLine(), textLines - 1);

    testsupport::writeFile("short.doc", records({"short"}));
    std::FILE* file = std::fopen("short.doc", "rb");
    tree::readNotes(file, text, textLines - 1);
    std::fclose(file);
    // The second read goes into the same object, so records left from the longer file would
    // otherwise be saved into the shorter one.
    EXPECT_FALSE(text.hasKeptRecords());

    text = readBytes(records({"1", "2", "3", "4", "5"}));
    // Clearing has to drop the kept records too, or the old file's tail would return with the next
    // save.
    text.clear();
    EXPECT_FALSE(text.hasKeptRecords());
}

}  // namespace
