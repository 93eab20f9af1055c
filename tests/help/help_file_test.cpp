/*
 * Checks how the bytes of a DOS help file become a fixed number of lines, and where that file is
 * looked for. The reading tests write raw bytes into a scratch directory, read them back by
 * relative name and compare single lines. The locating tests share a fixture that names a "share"
 * folder below the scratch directory as the installed place. The folder itself is made by the
 * tests that need it. A located path is handed on to the reader, so the text read tells which copy
 * was found.
 */
#include "help/help_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "core/program_state.h"
#include "help_file_input_check.h"
#include "support/fuzz_inputs.h"
#include "support/scratch_directory.h"

namespace help {
namespace {

using testsupport::numberedLines;
using testsupport::ScratchDirectory;
using testsupport::writeFile;

// A line the file does not reach is 76 blanks, while an empty line within the file is an empty
// string. The two must not be mixed up, though they look alike on the screen.
const std::string unfilled(76, ' ');

struct ReadCase {
    const char* name;
    std::string bytes;
    int filledLines;                      // lines the file fills; the rest must be 76 blanks
    std::map<int, std::string> expected;  // line number -> its text
};

TEST(ReadHelpFile, SplitsLinesCutsThemAndFillsTheRestWithBlanks) {
    // The NUL case gives its size of 8, since a string made from the bare literal would stop at
    // the first NUL. The Ctrl-Z literal is split in two because the "a" of "after" is a hex digit
    // and would otherwise be taken into the escape.
    const ReadCase cases[] = {
        {"30 lines with LF", numberedLines(30, "\n"), 30, {{0, "line 0"}, {29, "line 29"}}},
        {"30 lines with CR LF", numberedLines(30), 30, {{0, "line 0"}, {29, "line 29"}}},
        {"last line without a line end", "first\r\nlast", 2, {{1, "last"}}},
        {"empty lines stay empty", "a\r\n\r\n\nb\n", 4, {{0, "a"}, {1, ""}, {2, ""}, {3, "b"}}},
        {"long lines keep 80 characters",
         std::string(100, 'x') + "\r\n" + std::string(80, 'y') + "\r\nnext\r\n",
         3,
         {{0, std::string(80, 'x')}, {1, std::string(80, 'y')}, {2, "next"}}},
        {"more than 201 lines", numberedLines(250), 201, {{200, "line 200"}}},
        {"NUL bytes are text",
         std::string("a\0b\0\r\n\0\n", 8),
         2,
         {{0, std::string("a\0b\0", 4)}, {1, std::string(1, '\0')}}},
        {"a lone CR ends a line",
         "one\rtwo\r\r\nthree",
         4,
         {{0, "one"}, {1, "two"}, {2, ""}, {3, "three"}}},
        {"Ctrl-Z ends the file",
         "kept\r\nhalf\x1A"
         "after\r\nmore\r\n",
         2,
         {{0, "kept"}, {1, "half"}}},
        {"CP437 bytes kept as they are", "\x84\xFF\x01\r\n", 1, {{0, "\x84\xFF\x01"}}},
        {"empty file", "", 0, {}},
    };
    ScratchDirectory directory;
    for (const ReadCase& test : cases) {
        SCOPED_TRACE(test.name);
        writeFile("help6", test.bytes);
        std::optional<HelpText> text = readHelpFile("help6");
        ASSERT_TRUE(text.has_value());
        // Lines within the filled part that a case does not list go unchecked. For 30 lines, 0 and
        // 29 are compared, 1 to 28 are passed over, and 30 to 200 must be blanks.
        for (int i = 0; i < helpLineCount; ++i) {
            auto wanted = test.expected.find(i);
            if (wanted != test.expected.end()) {
                EXPECT_EQ(text->lines[i], wanted->second) << "line " << i;
            } else if (i >= test.filledLines) {
                EXPECT_EQ(text->lines[i], unfilled) << "line " << i;
            }
        }
    }
}

TEST(ReadHelpFile, NothingWhenThePathIsNoReadableFile) {
    ScratchDirectory directory;
    std::filesystem::create_directory("folder");
    EXPECT_FALSE(readHelpFile("missing").has_value());
    EXPECT_FALSE(readHelpFile("folder").has_value());
}

TEST(ReadHelpFile, AnyBytesGiveLinesOfAtMost80Characters) {
    ScratchDirectory directory;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        // The sizes run from 20997 bytes for seed 1 to 39940 for seed 20. The standard fixes the
        // output of mt19937 for a seed, so a failing seed gives the same bytes again anywhere.
        std::string bytes(20000 + seed * 997, '\0');
        // Line ends now and then, so that both long and short lines turn up.
        for (char& byte : bytes) {
            // Of the 300 values, 256 to 299 turn into line ends, half LF and half CR. That is
            // about one byte in seven, on top of the LF and CR among the plain byte values.
            unsigned value = random() % 300;
            byte = static_cast<char>(value < 256 ? value : (value % 2 ? '\n' : '\r'));
        }
        writeFile("noise", bytes);
        std::optional<HelpText> text = readHelpFile("noise");
        ASSERT_TRUE(text.has_value()) << "seed " << seed;
        for (const std::string& line : text->lines) EXPECT_LE(line.size(), 80u) << "seed " << seed;
    }
}

// The scratch directory is a member and so is built before SetUp runs, which lets SetUp use its
// path for the installed directory.
class LocateHelpFile : public ::testing::Test {
  protected:
    void SetUp() override {
        core::resetState(core::Program::kantelvo);
        setInstalledDataDirectory((directory.path() / "share").string());
    }

    ScratchDirectory directory;
};

TEST_F(LocateHelpFile, FindsTheFileInTheCurrentDirectoryInAnyCase) {
    writeFile("HELP6", "x\r\n");
    auto path = locateHelpFile("help6");
    ASSERT_TRUE(path.has_value());
    // The file name must come back as it is spelled on disk, not as it was asked for; on a
    // case-sensitive file system "help6" would not open it.
    EXPECT_EQ(std::filesystem::path(*path).filename(), "HELP6");
}

TEST_F(LocateHelpFile, FallsBackToTheInstalledDirectoryButPrefersTheCurrentOne) {
    std::filesystem::create_directory("share");
    writeFile("share/tiliapu", "installed\r\n");
    auto installed = locateHelpFile("tiliapu");
    ASSERT_TRUE(installed.has_value());
    EXPECT_EQ(readHelpFile(*installed)->lines[0], "installed");

    // The copy in share is still there, so this second search has both files to choose from and
    // must take the one in the current directory.
    writeFile("tiliapu", "own\r\n");
    auto own = locateHelpFile("tiliapu");
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(readHelpFile(*own)->lines[0], "own");
}

TEST_F(LocateHelpFile, NothingWhenNeitherPlaceHoldsIt) {
    std::filesystem::create_directories("share/apu6");  // a folder of that name is no file
    EXPECT_FALSE(locateHelpFile("apu6").has_value());
    // An empty name joined to a directory gives the directory itself, which must not pass for a
    // help file.
    EXPECT_FALSE(locateHelpFile("").has_value());
}

// The fuzz target's seed corpus and every input with which it once found a fault, through the
// fuzz target's own check: each file is read line for line and its topic paged through.
TEST(ReadHelpFile, FuzzCorpusAndPastFindingsReadAndShowSoundly) {
    testsupport::expectEveryFuzzInputPasses(KS_TEST_DATA_DIR, "help", "help_file",
                                            testing::checkHelpFileInput);
}

}  // namespace
}  // namespace help
