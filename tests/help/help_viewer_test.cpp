/*
 * Runs the help loader and the help screen on scripted keys and clicks, and compares the text,
 * colours, cursor and sound they produce. A test writes the help files it needs into a scratch
 * directory, queues its input in the fixture's script and only then calls loadHelp or helpScreen,
 * which draw their input from that script. A look queued between two inputs checks the screen as
 * it stands at that point, while checks after the call see what is left behind. The machine, its
 * screen and the program state are reached through global accessors, so the fixture begins each
 * test with a fresh start.
 */
#include "help/help_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "platform/script/script_keys.h"
#include "shell/bilingual.h"
#include "shell/mouse.h"
#include "support/fresh_start.h"
#include "support/input_script.h"
#include "support/scratch_directory.h"

namespace help {
namespace {

using core::Program;
using testsupport::enter;
using testsupport::escape;
using testsupport::InputScript;
using testsupport::numberedLines;
using testsupport::ScratchDirectory;
using testsupport::writeFile;

using platform::machine;
using platform::screen;

// Foreground colours as they stand in the low four bits of a text attribute, the part that
// foregroundAt returns.
constexpr std::uint8_t yellow = 14, white = 15;
constexpr std::string_view moreLine = "********* press ENTER or mouse button for MORE********";
constexpr std::string_view exitLine = "*** press ENTER, Esc or mouse button to exit ***";
constexpr std::string_view menuTitle = "Choose help topic ?";

// The pointer's y for a text row counted from 1 (pointer cell row = row - 1).
constexpr int yOfRow(int row) {
    // A text row is 8 pointer units high: row 4 begins at y 24 and row 12 at y 88, and y 95 still
    // belongs to row 12.
    return (row - 1) * 8;
}

::testing::AssertionResult showsAt(int column, int row, std::string_view utf8) {
    // The expected text goes through shell::text first, so that letters such as ä are compared in
    // the form the screen row holds them and not as UTF-8 bytes.
    std::string wanted = shell::text(utf8);
    std::string shown = screen().rowText(row);
    // Columns count from 1 and string positions from 0. Only as many characters as the wanted text
    // has are compared, so blanks at its end count, but whatever follows it in the row does not.
    if (shown.compare(column - 1, wanted.size(), wanted) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " is \"" << shown << "\"";
}

::testing::AssertionResult blankRow(int row) {
    std::string shown = screen().rowText(row);
    if (shown.find_first_not_of(' ') == std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " is \"" << shown << "\"";
}

// The upper four bits hold the background and are masked off: 0x41, blue on red, gives 1.
std::uint8_t foregroundAt(int column, int row) {
    return screen().cellAt(column, row).attribute & 0x0F;
}

// Ties one input script and one scratch directory to the shared machine for the length of a test.
// Tests that go through several programs call start again for each case and set the language after
// it.
class HelpViewer : public ::testing::Test {
  protected:
    void SetUp() override {
        machine().setFrontEnd(&script);
        start(Program::kantelvo);
    }
    // The script is a member of the fixture and is destroyed after this call, while the machine
    // lives on; without the reset the machine would keep a pointer to a dead object.
    void TearDown() override { machine().setFrontEnd(nullptr); }

    // A program of that kind at its start, with no help files installed.
    void start(core::Program program) {
        // The installed data directory is pointed at a name that is never created, so the only
        // help files to be found are those a test writes. Files written before a start are still
        // there after it, which the test of the four file names relies on.
        testsupport::freshStart(program);
        setInstalledDataDirectory((directory.path() / "not-installed").string());
    }

    // Writes help6 and reads it, as start-up does.
    void loadEnglishHelp(const std::string& bytes = numberedLines(201)) {
        writeFile("help6", bytes);
        loadHelp();
        ASSERT_TRUE(core::state().helpAvailable);
    }

    // helpScreen returns when the help is left, so a script has to end with the very input that
    // leaves it. Input still queued afterwards means that an earlier key left too soon.
    void runHelpScreen() {
        helpScreen();
        EXPECT_TRUE(script.finished()) << "the help was left before all input was used";
    }

    ScratchDirectory directory;
    // Looks that capture by reference run only inside loadHelp or helpScreen, so the variables
    // they use must still be in scope at that call.
    InputScript script;
};

// ---- loadHelp ----

TEST_F(HelpViewer, MissingFileIsReportedUntilEnterAndHelpBecomesUnavailable) {
    struct Case {
        core::Program program;
        core::Language language;
        std::string_view note, pressEnter;
    };
    const Case cases[] = {
        {Program::kantelvo, core::Language::english, "NOTE:HELPFILE missing. You can not use help",
         "press ENTER"},
        {Program::saldoma, core::Language::finnish, "HUOM:APUTIEDOSTO KADONNUT. Et saa ohjeita  ",
         "paina ENTER"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.note);
        start(test.program);
        core::state().language = test.language;
        // Set to true beforehand, so that the false found afterwards must come from loadHelp
        // itself.
        core::state().helpAvailable = true;
        screen().clearScreen();
        // The look stands before Enter: the note has to be on the screen while loadHelp is still
        // waiting for the key.
        script
            .look([&] {
                EXPECT_TRUE(showsAt(10, 10, test.note));
                EXPECT_TRUE(showsAt(10, 11, test.pressEnter));
                EXPECT_EQ(foregroundAt(10, 10), white);
            })
            .key(enter);
        loadHelp();
        EXPECT_TRUE(script.finished());
        EXPECT_FALSE(core::state().helpAvailable);
        EXPECT_TRUE(blankRow(10));
        EXPECT_TRUE(blankRow(11));
        // Besides erasing its two rows, loadHelp must leave yellow as the text colour and the
        // cursor at the start of row 12, just below them.
        EXPECT_EQ(screen().textAttribute() & 0x0F, yellow);
        EXPECT_EQ(screen().whereX(), 1);
        EXPECT_EQ(screen().whereY(), 12);
    }
}

TEST_F(HelpViewer, ReadsTheFileOfTheProgramAndLanguage) {
    struct Case {
        core::Program program;
        core::Language language;
        const char* name;
    };
    const Case cases[] = {
        {Program::kantelvo, core::Language::english, "help6"},
        {Program::kantelvo, core::Language::finnish, "apu6"},
        {Program::saldoma, core::Language::english, "tilihelp"},
        {Program::saldoma, core::Language::finnish, "tiliapu"},
    };
    // All four files exist at once and each holds only its own name, so the first line read tells
    // which file was chosen.
    for (const Case& test : cases) writeFile(test.name, std::string(test.name) + "\r\n");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        start(test.program);
        core::state().language = test.language;
        loadHelp();
        EXPECT_TRUE(core::state().helpAvailable);
        EXPECT_EQ(helpLines().lines[0], test.name);
        // A line the file does not have reads as 76 blanks, not as an empty string and not as the
        // full 80 columns.
        EXPECT_EQ(helpLines().lines[1], std::string(76, ' '));
        EXPECT_TRUE(blankRow(10));
    }
}

TEST_F(HelpViewer, ChangingToALanguageWithoutAFileLosesHelpUntilChangingBack) {
    loadEnglishHelp();
    core::state().language = core::Language::finnish;
    // Only the Finnish load has a note to answer, as no apu6 was written. The second English load
    // gets no key and must manage without one.
    script.key(enter);
    loadHelp();
    EXPECT_FALSE(core::state().helpAvailable);

    core::state().language = core::Language::english;
    loadHelp();
    EXPECT_TRUE(core::state().helpAvailable);
    EXPECT_TRUE(script.finished());
}

// ---- Topic menu ----

TEST_F(HelpViewer, MenuTextsByProgramAndLanguage) {
    struct Case {
        core::Program program;
        core::Language language;
        std::vector<std::string_view> rows;  // rows 1, 4, 6, 8, 10, 12
    };
    const Case cases[] = {
        {Program::kantelvo,
         core::Language::english,
         {"Choose help topic ?", "Y-general help", "L=adding persons and changing notes",
          "H=name search ", "G=graphics use ", "P=exit"}},
        {Program::kantelvo,
         core::Language::finnish,
         {"Mihin aiheeseen liittyvää apua tarvitset?", "Y-yleisohjeita",
          "L=henkilöiden lisäys ja henkilötietojen muuttaminen",
          "H=henkilötietojen haku ym toiminnot", "G=grafiikan käyttö ", "P=poistuminen"}},
        {Program::saldoma,
         core::Language::english,
         {"Choose help topic ?", "Y-general help", "L=adding records and changing notes",
          "H= search and other functions", "G=graphics use ", "P=exit"}},
        {Program::saldoma,
         core::Language::finnish,
         {"Mihin aiheeseen liittyvää apua tarvitset?", "Y-yleisohjeita",
          "L=vientien tai tilien lisäys ja muuttaminen", "H=tietojen haku ym toiminnot",
          "G=grafiikan käyttö ", "P=poistuminen"}},
    };
    // The title stands at column 1 of row 1, the entries at column 4 of every second row from 4 to
    // 12. The pointer tests depend on the same rows.
    const int rows[] = {1, 4, 6, 8, 10, 12};
    for (const Case& test : cases) {
        // The title and the Y entry are the same for both programs; the L entry differs in all
        // four cases and so names the failing one.
        SCOPED_TRACE(test.rows[2]);
        start(test.program);
        core::state().language = test.language;
        script
            .look([&] {
                for (int i = 0; i < 6; ++i)
                    EXPECT_TRUE(showsAt(i == 0 ? 1 : 4, rows[i], test.rows[i]));
                EXPECT_TRUE(blankRow(5));
            })
            .key('P');
        runHelpScreen();
    }
}

TEST_F(HelpViewer, LeavingKeysLeaveAndOtherKeysAreIgnored) {
    loadEnglishHelp();
    for (char leave : {'P', 'p', escape}) {
        // Traced as a number because Esc has no printable form.
        SCOPED_TRACE(static_cast<int>(leave));
        script.key('x').key('Q').key('1').extended(platform::scan::f1).key(' ');
        script.look([] { EXPECT_TRUE(showsAt(1, 1, menuTitle)); }).key(leave);
        runHelpScreen();
        // The last screen stays up after leaving, so a topic opened by the leaving key would have
        // overwritten the title.
        EXPECT_TRUE(showsAt(1, 1, menuTitle)) << "a topic was shown";
    }
}

TEST_F(HelpViewer, TopicKeysInEitherCaseShowTheirLines) {
    loadEnglishHelp();
    struct Case {
        char key;
        int firstLine;
    };
    for (Case test : {Case{'y', 0}, Case{'L', 50}, Case{'h', 100}, Case{'G', 150}}) {
        SCOPED_TRACE(test.key);
        std::string first = "line " + std::to_string(test.firstLine);
        std::string secondPageStart = "line " + std::to_string(test.firstLine + 24);
        script.key(test.key)
            .look([&] { EXPECT_TRUE(showsAt(1, 1, first)); })
            .key(enter)
            .look([&] { EXPECT_TRUE(showsAt(1, 4, secondPageStart)); })
            .key(escape);
        runHelpScreen();
    }
}

// ---- Topic pages ----

TEST_F(HelpViewer, TopicPagesPageUpAndBackToTheMenu) {
    loadEnglishHelp();
    // Used for the first showing and again after Page Up, which must therefore redraw the whole
    // page from row 1 and not merely scroll.
    auto firstPage = [] {
        for (int row = 1; row <= 24; ++row)
            EXPECT_TRUE(showsAt(1, row, "line " + std::to_string(row - 1)));
        EXPECT_TRUE(showsAt(1, 25, moreLine));
        EXPECT_EQ(foregroundAt(1, 1), white);
        EXPECT_EQ(foregroundAt(1, 25), yellow);
    };
    script.key('Y')
        .look(firstPage)
        .key(enter)
        .look([] {
            // Page 2 is written below page 1, which scrolls up: its last two lines and the
            // MORE line stay on top.
            EXPECT_TRUE(showsAt(1, 1, "line 22"));
            EXPECT_TRUE(showsAt(1, 2, "line 23"));
            EXPECT_TRUE(showsAt(1, 3, moreLine));
            for (int row = 4; row <= 24; ++row)
                EXPECT_TRUE(showsAt(1, row, "line " + std::to_string(row + 20)));
            EXPECT_TRUE(showsAt(1, 25, exitLine));
            EXPECT_EQ(foregroundAt(1, 4), white);
            EXPECT_EQ(foregroundAt(1, 25), yellow);
        })
        .key('x')  // ignored on page 2
        .extended(platform::scan::pageUp)
        .look(firstPage)
        .key(' ')
        .key(enter)
        .look([] { EXPECT_TRUE(showsAt(1, 1, menuTitle)); })
        .key('P');
    runHelpScreen();
}

TEST_F(HelpViewer, PageTwoWaitsAtLeast400MsAndEscOnPageOneOnlyTurnsThePage) {
    loadEnglishHelp();
    // Taken from the machine's clock while page 1 is up, just before the key that turns it. The
    // next look runs once page 2 is complete, so the difference covers the wait.
    std::uint64_t turnedAt = 0;
    script.key('Y')
        .look([&] { turnedAt = machine().clock().nowMs(); })
        .key(escape)
        .look([&] {
            EXPECT_TRUE(showsAt(1, 25, exitLine));
            EXPECT_GE(machine().clock().nowMs() - turnedAt, 400u);
        })
        .key(escape);
    runHelpScreen();
}

TEST_F(HelpViewer, KeysTypedAheadOnPageOneAreThrownAway) {
    loadEnglishHelp();
    // Three keys at once: the first turns the page, the rest must not reach page 2. The
    // script's Enter goes in behind the two pushed ahead of it.
    script.key('Y').look([] {
        machine().keyboard().push(platform::keyOfCharacter(enter));
        machine().keyboard().push(platform::keyOfCharacter(escape));
    });
    // Had the pushed Esc or this Enter reached page 2, the help would have been left or the menu
    // shown, and the exit line would be gone. The last Esc is the one that leaves.
    script.key(enter).look([] { EXPECT_TRUE(showsAt(1, 25, exitLine)); }).key(escape);
    runHelpScreen();
}

TEST_F(HelpViewer, ShortFileShowsBlankPagesAndFullWidthLinesTakeOneRow) {
    std::string bytes = std::string(80, 'x') + "\r\n" + numberedLines(30).substr(8);
    loadEnglishHelp(bytes);
    ASSERT_EQ(helpLines().lines[1], "line 1");
    script.key('Y')
        .look([] {
            EXPECT_TRUE(showsAt(1, 1, std::string(80, 'x')));
            EXPECT_TRUE(showsAt(1, 2, "line 1"));
            EXPECT_TRUE(showsAt(1, 24, "line 23"));
        })
        .key(enter)
        .look([] {
            for (int row = 4; row <= 9; ++row)
                EXPECT_TRUE(showsAt(1, row, "line " + std::to_string(row + 20)));
            for (int row = 10; row <= 24; ++row) EXPECT_TRUE(blankRow(row));
        })
        .key(enter)
        .key('L')
        .look([] {
            for (int row = 1; row <= 24; ++row) EXPECT_TRUE(blankRow(row));
            EXPECT_TRUE(showsAt(1, 25, moreLine));
        })
        .key(enter)
        .key(escape);
    runHelpScreen();
}

// ---- Pointer ----

TEST_F(HelpViewer, EnterChoosesByThePointerRowAfterUpAndDown) {
    loadEnglishHelp();
    struct Case {
        const char* moves;
        std::uint8_t scanCode;
        int count;
        int firstLine;  // -1: Enter leaves the help
    };
    // The pointer starts at (50, 50): text row 7.
    const Case cases[] = {
        {"Up once: row 6", platform::scan::up, 1, 50},
        {"Up three times: row 4", platform::scan::up, 3, 0},
        {"Down once: row 8", platform::scan::down, 1, 100},
        {"Down three times: row 10", platform::scan::down, 3, 150},
        {"Down five times: row 12", platform::scan::down, 5, -1},
    };
    // The program is not started anew between cases, so every run of the help screen must put the
    // pointer back on row 7 for the counts to hold.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.moves);
        for (int i = 0; i < test.count; ++i) script.extended(test.scanCode);
        script.key(enter);
        if (test.firstLine >= 0) {
            std::string first = "line " + std::to_string(test.firstLine);
            // Captured by value: the string goes out of scope at the end of this block, before
            // runHelpScreen runs the look.
            script.look([=] { EXPECT_TRUE(showsAt(1, 1, first)); }).key(enter).key(escape);
        }
        runHelpScreen();
    }
}

TEST_F(HelpViewer, EnterOrClickOnARowWithoutAnEntryChoosesNothing) {
    loadEnglishHelp();
    script.extended(platform::scan::up).extended(platform::scan::up);  // row 5
    // Rows 5 and 7 lie between entries and row 2 lies between the title and the first entry.
    script.key(enter).click(100, yOfRow(7)).click(100, yOfRow(2));
    script.look([] { EXPECT_TRUE(showsAt(1, 1, menuTitle)); }).key('P');
    runHelpScreen();
}

TEST_F(HelpViewer, ClicksChooseTurnPagesReturnAndLeave) {
    loadEnglishHelp();
    // On the topic pages the click is far from any entry, at row 19: the first turns the page and
    // the second returns to the menu. The last click hits the lowest pointer line of row 12, y 95,
    // which must still count as the exit entry.
    script.click(30, yOfRow(4))
        .look([] { EXPECT_TRUE(showsAt(1, 1, "line 0")); })
        .click(300, 150)
        .look([] { EXPECT_TRUE(showsAt(1, 25, exitLine)); })
        .click(300, 150)
        .look([] { EXPECT_TRUE(showsAt(1, 1, menuTitle)); })
        .click(30, yOfRow(12) + 7);
    runHelpScreen();
}

TEST_F(HelpViewer, HighlightFollowsThePointerRowOverColumns0To50) {
    loadEnglishHelp();
    constexpr std::uint8_t highlighted = 0x41;  // blue on red
    constexpr std::uint8_t restored = 0x0B;     // light cyan on black
    auto attributeAt = [](int column, int row) { return screen().cellAt(column, row).attribute; };
    script
        .look([&] {
            // Columns 0 to 50 of the pointer are columns 1 to 51 here, so 51 is the last one
            // highlighted and 52 the first one outside.
            EXPECT_EQ(attributeAt(1, 7), highlighted);
            EXPECT_EQ(attributeAt(51, 7), highlighted);
            EXPECT_NE(attributeAt(52, 7), highlighted);
        })
        .extended(platform::scan::up)
        .look([&] {
            EXPECT_EQ(attributeAt(1, 6), highlighted);
            EXPECT_EQ(attributeAt(51, 6), highlighted);
            EXPECT_EQ(attributeAt(1, 7), restored);
        })
        .key('P');
    runHelpScreen();
}

TEST_F(HelpViewer, LeavingPlaysTheFanfareOnlyWithSoundEffects) {
    for (bool soundEffects : {true, false}) {
        SCOPED_TRACE(soundEffects);
        start(Program::kantelvo);
        loadEnglishHelp();
        core::state().soundEffects = soundEffects;
        script.key('Y').key(enter).key(escape);
        runHelpScreen();
        // With sound effects on, the list of tones must not be empty on leaving; with them off it
        // must be.
        EXPECT_EQ(machine().speaker().tones(machine().clock().nowMs()).empty(), !soundEffects);
    }
}

}  // namespace
}  // namespace help
