/*
 * Checks how a script's expectations are judged against a screen, and what is reported about the
 * screen when one fails. A script line is parsed into a command, which then goes with the prepared
 * Video either to expectationHolds for a yes or no or to describeScreenFor for the text. The kind
 * of screen shown matters as much as its content, so the same commands are tried on text and on
 * graphics.
 */
#include "platform/script/screen_checks.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Parses a one-line script and returns its first command. A parse error is recorded with
// EXPECT_TRUE because the ASSERT macros cannot be used in a function that returns a value.
ScriptCommand expectation(const std::string& line) {
    ParsedScript parsed = parseScript(line, "t.script");
    EXPECT_TRUE(parsed.script) << parsed.error;
    return parsed.script->commands.at(0);
}

// A text screen with "Name: Anna" on row 2 in yellow on blue, and a graphics screen with one
// red pixel at (10, 20) that the test shows or not.
class ScreenChecksTest : public ::testing::Test {
  protected:
    // The attribute of the written cells is 14 + 1 * 16 = 30. The ten characters fill columns 3 to
    // 12, so "Anna" starts at 3 + 6 = 9.
    void SetUp() override {
        TextConsole& console = video.text();
        console.gotoXY(3, 2);
        console.textColor(14);
        console.textBackground(1);
        console.write("Name: Anna");
    }
    void showGraphics() {
        video.setGraphicsMode(640, 480, 16);
        video.frame().set(10, 20, 4);
    }
    Video video;
};

TEST_F(ScreenChecksTest, ExpectationsOnTheTextScreen) {
    struct Case {
        const char* line;
        bool holds;
    };
    // Positions count from 1, column before row. A place outside the screen makes the expectation
    // fail rather than raise an error, and column 2, left of the name, still has the attribute 7
    // of an unwritten cell.
    const Case cases[] = {
        {"expect-text 3 2 \"Name: Anna\"", true},
        {"expect-text 9 2 \"Anna\"", true},
        {"expect-text 9 2 \"Anna \"", true},  // the blank after it is on the screen too
        {"expect-text 8 2 \"Anna\"", false},
        {"expect-text 3 3 \"Name\"", false},
        {"expect-text 3 30 \"Name\"", false},  // below the 25 rows
        {"expect-contains \"e: A\"", true},
        {"expect-contains \"Bertta\"", false},
        {"expect-attr 3 2 30", true},
        {"expect-attr 2 2 7", true},
        {"expect-attr 3 2 7", false},
        {"expect-attr 3 40 7", false},
        {"expect-mode text", true},
        {"expect-mode graphics", false},
        {"expect-pixel 0 0 0", false},  // no pixels while text is shown
    };
    for (const Case& c : cases)
        EXPECT_EQ(expectationHolds(expectation(c.line), video), c.holds) << c.line;
}

TEST_F(ScreenChecksTest, ExpectationsOnTheGraphicsScreen) {
    showGraphics();
    struct Case {
        const char* line;
        bool holds;
    };
    const Case cases[] = {
        {"expect-pixel 10 20 4", true},      {"expect-pixel 11 20 4", false},
        {"expect-pixel 11 20 0", true},      {"expect-pixel 640 0 0", false},
        {"expect-mode graphics", true},      {"expect-mode text", false},
        {"expect-text 3 2 \"Name\"", false},  // the cells are still there, but not shown
        {"expect-contains \"Anna\"", false}, {"expect-attr 3 2 30", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expectationHolds(expectation(c.line), video), c.holds) << c.line;
}

TEST_F(ScreenChecksTest, TheReportShowsWhatWasThereInstead) {
    struct Case {
        const char* line;
        bool graphics;
        const char* report;
    };
    const Case cases[] = {
        {"expect-attr 3 2 7", false, "expected attribute 7, the cell had 30 (character \"N\")"},
        {"expect-text 3 40 \"x\"", false, "the text screen has 25 rows"},
        {"expect-pixel 10 20 5", true, "expected colour 5, the pixel had colour 4"},
        {"expect-pixel 10 20 5", false, "the text screen was shown, not graphics"},
        {"expect-pixel 700 20 5", true, "the pixel lies outside it"},
        {"expect-mode text", true, "the graphics screen (640 x 480) was shown"},
        {"expect-contains \"x\"", false, "  2|  Name: Anna\n"},
    };
    for (const Case& c : cases) {
        // Writes the text again at the same place, so a case does not depend on what the one
        // before left. The return to 25 rows at the end of the loop takes the screen out of
        // graphics before this runs again.
        SetUp();
        if (c.graphics) showGraphics();
        std::string report = describeScreenFor(expectation(c.line), video);
        EXPECT_NE(report.find(c.report), std::string::npos) << c.line << " gave:\n" << report;
        video.setTextMode(25);
    }
}

}  // namespace
}  // namespace platform
