/*
 * Checks how settings travel between the 9-byte records of asetuk.set, the in-memory settings
 * record and the live program state. Reading takes the last whole record, replaces unusable fields
 * with defaults and fills both the settings record and the live state; writing goes from the
 * settings record to the first record of the file. The tests prepare a file or a blocked path,
 * call one direction, then compare live values, record fields or raw bytes. State is program-wide,
 * so a test that reads more than once must reset it between reads.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "configuration_fixture.h"
#include "core/program_state.h"
#include "platform/dos_files.h"
#include "settings_input_check.h"
#include "support/fuzz_inputs.h"

namespace shell::testing {
namespace {

struct LiveValues {
    bool speedUp;
    bool soundEffects;
    int backgroundFive;
    int backgroundNine;
    core::Language language;
};

// EXPECT rather than ASSERT lets one run report every differing field, and the label tells which
// table case it came from.
void expectLive(const LiveValues& expected, const std::string& label) {
    const core::ProgramState& live = core::state();
    EXPECT_EQ(live.speedUp, expected.speedUp) << label;
    EXPECT_EQ(live.soundEffects, expected.soundEffects) << label;
    EXPECT_EQ(live.backgroundFive, expected.backgroundFive) << label;
    EXPECT_EQ(live.backgroundNine, expected.backgroundNine) << label;
    EXPECT_EQ(live.language, expected.language) << label;
}

const LiveValues defaults{false, true, 8, 8, core::Language::english};

using SettingsFile = ShellSandbox;

TEST_F(SettingsFile, MissingFileIsCreatedWithTheDefaultRecord) {
    // Values unlike the defaults, so the check below passes only if reading overwrites the live
    // state.
    core::state().speedUp = true;
    core::state().language = core::Language::finnish;

    EXPECT_TRUE(readSettings());

    // Two switch bytes, a reserved byte, then three 16-bit numbers with the low byte first: 08 00
    // is colour 8, and 01 00 is language 1, English.
    EXPECT_EQ(fileBytes("asetuk.set"),
              (Bytes{0x00, 0x01, 0x00, 0x08, 0x00, 0x08, 0x00, 0x01, 0x00}));
    expectLive(defaults, "new file");
}

TEST_F(SettingsFile, LastOfSeveralRecordsCounts) {
    Bytes content =
        record(0, 1, 8, 8, core::Language::english) + record(1, 0, 3, 12, core::Language::finnish);
    writeBytes("asetuk.set", content);

    EXPECT_TRUE(readSettings());

    expectLive({true, false, 3, 12, core::Language::finnish}, "second record");
    EXPECT_EQ(fileBytes("asetuk.set"), content) << "reading leaves the file alone";
}

TEST_F(SettingsFile, NameIsMatchedInAnyLetterCase) {
    writeBytes("ASETUK.SET", record(0, 1, 8, 8, core::Language::finnish));

    EXPECT_TRUE(readSettings());

    EXPECT_EQ(core::state().language, core::Language::finnish);
    // Where file names are case-sensitive, a lookup of the exact lower-case name would miss this
    // file and create a default one beside it, giving 2.
    EXPECT_EQ(platform::listFiles("*").size(), 1u) << "no second file in lower case";
}

// Damaged or foreign files: what cannot be a setting starts from its default, field by field.
TEST_F(SettingsFile, UnusableValuesGiveTheirDefaults) {
    struct Case {
        const char* label;
        Bytes content;
        LiveValues expected;
    };
    // Numbers are judged by both bytes: 0x0201 has the low byte 2, which alone would mean Finnish,
    // yet English is expected. A switch of 2 is not taken as on, so speed-up falls back to false.
    // A tail of 4 bytes after a whole record is ignored, while 5 bytes alone give no record at
    // all, so even their leading 1 is not used.
    const std::vector<Case> cases = {
        {"language 0 is English",
         record(1, 0, 2, 5, 0),
         {true, false, 2, 5, core::Language::english}},
        {"empty file", {}, defaults},
        {"shorter than a record", {1, 0, 0, 3, 0}, defaults},
        {"broken record after a whole one",
         record(1, 0, 2, 5, 2) + Bytes{0, 1, 0, 9},
         {true, false, 2, 5, core::Language::finnish}},
        {"speed-up switch 2", record(2, 0, 2, 5, 2), {false, false, 2, 5, core::Language::finnish}},
        {"sound switch 255", record(1, 255, 2, 5, 2), {true, true, 2, 5, core::Language::finnish}},
        {"five-branch colour 16",
         record(1, 0, 16, 5, 2),
         {true, false, 8, 5, core::Language::finnish}},
        {"nine-branch colour 0x0100",
         record(1, 0, 2, 0x100, 2),
         {true, false, 2, 8, core::Language::finnish}},
        {"language 3", record(1, 0, 2, 5, 3), {true, false, 2, 5, core::Language::english}},
        {"language 0x0201",
         record(1, 0, 2, 5, 0x201),
         {true, false, 2, 5, core::Language::english}},
    };
    for (const Case& test : cases) {
        // Without a reset, values left by the case before could pass for the result of this one.
        testsupport::freshStart(core::Program::kantelvo);
        writeBytes("asetuk.set", test.content);

        readSettings();

        expectLive(test.expected, test.label);
        EXPECT_EQ(fileBytes("asetuk.set"), test.content) << test.label << ": file kept as it was";
    }
}

TEST_F(SettingsFile, ValuesOutOfRangeDoNotReachTheRecordEither) {
    writeBytes("asetuk.set", record(7, 7, 99, 99, 9));

    readSettings();

    // Writing saves this record, so an out-of-range value kept here would go back into the file at
    // the next save.
    const SettingsRecord& read = settingsRecord();
    EXPECT_EQ(read.speedUp, 0);
    EXPECT_EQ(read.soundEffects, 1);
    EXPECT_EQ(read.backgroundFive, 8);
    EXPECT_EQ(read.backgroundNine, 8);
    EXPECT_EQ(read.language, 1);
}

TEST_F(SettingsFile, FileThatCannotBeCreatedLeavesTheDefaultsAndSaysSo) {
    // A directory holding the name makes creating the file fail.
    std::filesystem::create_directory("asetuk.set");
    core::state().soundEffects = false;

    EXPECT_FALSE(readSettings());

    expectLive(defaults, "no file");
}

TEST_F(SettingsFile, WritingReplacesOnlyTheFirstRecord) {
    Bytes second = record(1, 1, 4, 4, core::Language::finnish, 9);
    writeBytes("asetuk.set", record(0, 0, 1, 1, core::Language::english, 9) + second);
    // The third value, 6, is the reserved byte; neither it nor the 9 already in the file's first
    // record survives the write, while the second record keeps its 9.
    settingsRecord() =
        SettingsRecord{1, 0, 6, 3, 14, static_cast<std::uint16_t>(core::Language::finnish)};

    EXPECT_TRUE(writeSettingsRecord());

    EXPECT_EQ(fileBytes("asetuk.set"), record(1, 0, 3, 14, core::Language::finnish) + second)
        << "reserved byte written as 0, second record untouched";
}

TEST_F(SettingsFile, WritingOverAShortFileLeavesOneRecord) {
    writeBytes("asetuk.set", {1, 1, 1});
    settingsRecord() = SettingsRecord{};

    EXPECT_TRUE(writeSettingsRecord());

    // The 3 old bytes are replaced, not extended: the result is exactly one 9-byte record, with
    // nothing left over.
    EXPECT_EQ(fileBytes("asetuk.set"), record(0, 1, 8, 8, core::Language::english));
}

TEST_F(SettingsFile, WriteFailureIsReportedAndNoFileAppears) {
    std::filesystem::create_directory("asetuk.set");

    EXPECT_FALSE(writeSettingsRecord());

    EXPECT_TRUE(std::filesystem::is_directory("asetuk.set"));
    // The one entry counted is the blocking directory itself, so a leftover temporary file would
    // make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left behind";
}

// The fuzz target's seed corpus and every input with which it once found a fault, through the
// fuzz target's own check.
TEST_F(SettingsFile, FuzzCorpusAndPastFindingsReadAndSaveSoundly) {
    // Also fails when no inputs are found, so a wrong data directory cannot pass unnoticed.
    testsupport::expectEveryFuzzInputPasses(KS_TEST_DATA_DIR, "shell", "settings",
                                            checkSettingsInput);
}

}  // namespace
}  // namespace shell::testing
