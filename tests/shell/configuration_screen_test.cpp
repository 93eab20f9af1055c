/*
 * Plays clicks and keys into the configuration screen and checks what they changed by the time it
 * returns. The settings live in three places, the record in memory, the program's live state and
 * the file asetuk.set, and the tests tell apart which of them an action reaches. A test sets up
 * the settings, queues its input and then calls run, so the last thing queued has to be one that
 * leaves the screen. What the screen showed on the way is read from the pictures that the sandbox
 * takes just before each click.
 */
#include "shell/configuration_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "configuration_fixture.h"
#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/program_hooks.h"
#include "shell/settings.h"

namespace shell::testing {
namespace {

// Columns inside the clickable band of the screen; rows of its settings.
constexpr int valueColumn = 66;
// The screen lists the background of nine above that of five, while a record holds five first;
// mind this when matching a row with an argument of record.
constexpr int languageRow = 8, speedUpRow = 10, soundRow = 12, nineRow = 14, fiveRow = 16,
              graphicsRow = 18, exitRow = 20, saveRow = 22;

// The sandbox gives each test a temporary current directory, so the settings file can be named
// without a path and no test sees the file of another.
class ConfigurationScreen : public ShellSandbox {
  protected:
    // The program as started over the given settings file.
    void startWith(const Bytes& settings) {
        // A failed ASSERT in a helper leaves only the helper, so the test that called it still
        // goes on.
        writeBytes("asetuk.set", settings);
        ASSERT_TRUE(readSettings());
    }
    // Nothing can be added once the screen is running, so all input is queued first. More may be
    // queued after it returns and run called again, as one test below does.
    void run() {
        configurationScreen();
        EXPECT_TRUE(input.finished()) << "the screen was left before all input was taken";
    }
};

TEST_F(ConfigurationScreen, SpeedUpThenExitSwitchesTheLiveValueButNotTheFile) {
    Bytes settings = record(0, 1, 8, 8, core::Language::english);
    startWith(settings);
    click(valueColumn, speedUpRow);
    click(valueColumn, exitRow);

    run();

    EXPECT_TRUE(core::state().speedUp);
    EXPECT_EQ(settingsRecord().speedUp, 1);
    EXPECT_EQ(fileBytes("asetuk.set"), settings);
    // The first picture shows the value before the switch, and the second, taken at the click on
    // EXIT, the value after it. The value starts at column 40 + 25 = 65 in both checks.
    EXPECT_EQ(textAt(screenAtClick(0), 40, speedUpRow, 27), text("SPEED UP                 NO"));
    EXPECT_EQ(textAt(screenAtClick(1), 65, speedUpRow, 6), "YES   ");
}

TEST_F(ConfigurationScreen, SaveChangesOverwritesOnlyTheFirstRecord) {
    // The settings in use come from this last record, not from the one before it. Its 0 and 1 are
    // switched to 1 and 0, and its 2, 3 and English go along into the first record's place, while
    // its own bytes in the file stay as they were.
    Bytes second = record(0, 1, 2, 3, core::Language::english);
    startWith(record(1, 0, 9, 9, core::Language::finnish) + second);
    click(valueColumn, speedUpRow);
    click(valueColumn, soundRow);
    click(valueColumn, saveRow);

    run();

    EXPECT_EQ(fileBytes("asetuk.set"), record(1, 0, 2, 3, core::Language::english) + second);
    EXPECT_TRUE(core::state().speedUp);
    EXPECT_FALSE(core::state().soundEffects);
}

TEST_F(ConfigurationScreen, LanguageSwitchedOutsideTheScreenIsNotSaved) {
    startWith(record(0, 1, 8, 8, core::Language::english));
    // Only the live language changes here. The record still says English, and the record is what
    // gets saved, so the file and the running program end up with different languages.
    core::state().language = core::Language::finnish;  // as the FILE menu switches it
    click(valueColumn, saveRow);

    run();

    EXPECT_EQ(fileBytes("asetuk.set"), record(0, 1, 8, 8, core::Language::english));
    EXPECT_EQ(core::state().language, core::Language::finnish);
}

TEST_F(ConfigurationScreen, BackgroundAfter15Is0) {
    struct Case {
        int row;
        int core::ProgramState::*live;
    };
    for (Case test : {Case{nineRow, &core::ProgramState::backgroundNine},
                      Case{fiveRow, &core::ProgramState::backgroundFive}}) {
        SCOPED_TRACE(test.row);
        // Both rounds run in one sandbox, so the state is reset by hand, but the pictures of
        // earlier clicks stay in the list.
        testsupport::freshStart(core::Program::kantelvo);
        startWith(record(0, 0, 15, 15, core::Language::english));
        click(valueColumn, test.row);
        click(valueColumn, exitRow);
        // The two clicks are queued but not yet given, so this counts the pictures of earlier
        // rounds: 0 in the first and 2 in the second. It is the index of this round's first
        // picture.
        std::size_t first = clicksGiven();

        run();

        EXPECT_EQ(core::state().*test.live, 0);
        const platform::TextConsole& before = screenAtClick(first);
        const platform::TextConsole& after = screenAtClick(first + 1);
        EXPECT_EQ(textAt(before, 65, test.row, 8), text("15   ███"));
        // The high digit of the attribute is the background, 3 for cyan, and the low digit is the
        // colour under test, 15 here and 0 after the click. Column 70 is the first block of the
        // sample.
        EXPECT_EQ(before.cellAt(70, test.row).attribute, 0x3F) << "white sample on cyan";
        EXPECT_EQ(textAt(after, 65, test.row, 8), text("0    ███"));
        EXPECT_EQ(after.cellAt(70, test.row).attribute, 0x30) << "black sample on cyan";
    }
}

TEST_F(ConfigurationScreen, LanguageSwitchRedrawsAndReadsTheHelpOfEachLanguageOnce) {
    startWith(record(0, 0, 8, 8, core::Language::english));
    std::vector<core::Language> helpLanguages;
    // Notes the live language at each call. Finnish before English shows that the language is
    // already switched when the help is loaded, and two entries for two switches show that it is
    // loaded once each time.
    hooks().loadHelp = [&] { helpLanguages.push_back(core::state().language); };
    click(valueColumn, languageRow);
    click(valueColumn, languageRow);
    click(valueColumn, exitRow);

    run();

    EXPECT_EQ(helpLanguages,
              (std::vector<core::Language>{core::Language::finnish, core::Language::english}));
    const platform::TextConsole& finnish = screenAtClick(1);
    EXPECT_EQ(textAt(finnish, 40, languageRow, 17), text("kieli           ?"));
    EXPECT_EQ(textAt(finnish, 65, languageRow, 5), text("suomi"));
    EXPECT_EQ(textAt(finnish, 40, soundRow, 15), text("äänitehosteet ?"));
    EXPECT_EQ(textAt(finnish, 60, exitRow, 6), text("POISTU"));
    EXPECT_EQ(textAt(screenAtClick(2), 65, languageRow, 7), text("english"));
    EXPECT_EQ(shell::languageOfRecord(settingsRecord()), core::Language::english);
}

// Unlike a switch made elsewhere, a click on the language row changes the record as well as the
// live value, so saving writes it.
TEST_F(ConfigurationScreen, LanguageChosenOnTheScreenIsSaved) {
    startWith(record(0, 0, 8, 8, core::Language::english));
    click(valueColumn, languageRow);
    click(valueColumn, saveRow);

    run();

    EXPECT_EQ(core::state().language, core::Language::finnish);
    EXPECT_EQ(fileBytes("asetuk.set"), record(0, 0, 8, 8, core::Language::finnish));
}

// Left of the band a click runs no action, yet a settings row still makes the record live,
// and EXIT and SAVE CHANGES take the whole row.
TEST_F(ConfigurationScreen, ClicksLeftOfTheValuesOnlyCopyTheRecordAndExitByItsRow) {
    startWith(record(0, 1, 8, 8, core::Language::english));
    // Sets the two apart without a click, so that a copy can be told from a switch: a switch would
    // bring the record back to 0, and without the copy the live value would stay off.
    settingsRecord().speedUp = 1;  // differs from the live value
    click(10, speedUpRow);
    click(1, exitRow);

    run();

    EXPECT_EQ(settingsRecord().speedUp, 1) << "not switched";
    EXPECT_TRUE(core::state().speedUp) << "copied into the live value";
}

TEST_F(ConfigurationScreen, ClicksSoundOnlyWhileTheLiveSoundSwitchIsOn) {
    startWith(record(0, 1, 8, 8, core::Language::english));
    click(valueColumn, soundRow);  // sounds, then turns the sound off
    click(valueColumn, exitRow);   // silent

    run();

    auto& machine = platform::machine();
    int clickTones = 0;
    // Tones of other pitches are left out of the count. Two would mean that the click on EXIT
    // still sounded, and none that the switch was read only after the first click had turned it
    // off.
    for (const platform::Tone& tone : machine.speaker().tones(machine.clock().nowMs()))
        if (tone.frequencyHz == 200) ++clickTones;
    EXPECT_EQ(clickTones, 1);
}

TEST_F(ConfigurationScreen, SaveThatFailsSaysSoAndLeaves) {
    // A directory under the file's name makes the save fail for every user, whereas a
    // write-protected file would still open for root. There is no record to read either, so the
    // result of readSettings is not checked.
    std::filesystem::create_directory("asetuk.set");
    readSettings();
    bool reported = false;
    // Looks at row 24 in each pause and keeps a hit, so the message counts even if the screen is
    // drawn over before run returns.
    input.watchPauses([&] {
        reported = reported ||
                   platform::screen().rowText(24).find("could not be saved") != std::string::npos;
    });
    click(valueColumn, saveRow);

    run();

    EXPECT_TRUE(reported);
}

TEST_F(ConfigurationScreen, GraphicsModeTypedInTheDialogIsUsedOnExit) {
    startWith(record(0, 0, 8, 8, core::Language::english));
    core::state().screenMaxX = 319;
    core::state().screenMaxY = 199;
    click(valueColumn, graphicsRow);
    // The k accepts the dialog, then come driver 9 and mode 1, each ended with Enter.
    input.type("k9\r1\r");
    click(valueColumn, exitRow);

    run();

    EXPECT_EQ(core::state().graphDriver, 9);
    EXPECT_EQ(core::state().graphMode, 1);
    auto& graphics = platform::machine().graphics();
    EXPECT_TRUE(graphics.initialised());
    EXPECT_EQ(graphics.driverNumber(), 9);
    EXPECT_EQ(graphics.mode(), 1);
    // The graphics system stays initialised in the chosen mode, yet the display is back to text
    // when the screen is left.
    EXPECT_EQ(platform::machine().video().display(), platform::DisplayKind::text);
    EXPECT_EQ(core::state().screenMaxX, 319) << "the start-up size is kept";
    EXPECT_EQ(core::state().screenMaxY, 199);
    const platform::TextConsole& dialog = screenAtClick(1);
    EXPECT_EQ(textAt(dialog, 2, 21, 17), "OK, exit by mouse");
    EXPECT_EQ(textAt(dialog, 60, exitRow, 4), "EXIT");
    EXPECT_EQ(dialog.cellAt(60, exitRow).attribute, 0x80 | 0x30 | 12)
        << "blinking light red on the dialog's cyan";
}

TEST_F(ConfigurationScreen, LettersForTheDriverLeaveAndTheNextExitDetects) {
    startWith(record(0, 0, 8, 8, core::Language::english));
    // A value other than 0, so that the 0 checked below must come from the letters typed as the
    // driver.
    core::state().graphDriver = 1;
    click(valueColumn, graphicsRow);
    input.type(
        "k"
        "vga\r");

    run();

    EXPECT_EQ(core::state().graphDriver, 0);
    EXPECT_FALSE(platform::machine().graphics().initialised()) << "graphics left alone";

    // The second run starts with the driver at 0, which makes EXIT detect one; the driver and mode
    // found, 9 and 2, replace it.
    click(valueColumn, exitRow);
    run();

    EXPECT_EQ(core::state().graphDriver, 9) << "detected and stored back";
    EXPECT_EQ(core::state().graphMode, 2);
}

TEST_F(ConfigurationScreen, DecliningTheGraphicsDialogLeavesWithSwitchedValuesUnsaved) {
    Bytes settings = record(0, 0, 8, 8, core::Language::english);
    startWith(settings);
    click(valueColumn, speedUpRow);
    click(valueColumn, graphicsRow);
    // Declining leaves the whole screen without a click on EXIT. The speed-up click had already
    // reached the live value, and nothing was saved.
    input.type("x");

    run();

    EXPECT_TRUE(core::state().speedUp);
    EXPECT_EQ(fileBytes("asetuk.set"), settings);
    EXPECT_FALSE(platform::machine().graphics().initialised());
}

}  // namespace
}  // namespace shell::testing
