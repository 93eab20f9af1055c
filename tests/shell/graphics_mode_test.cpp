/*
 * Checks how the shell detects, registers, reinitialises and changes the graphics driver and mode.
 * The tests prepare the machine and core::state(), queue keys where the dialog is involved, call
 * one function and compare the driver and mode left in that state, or the console, heap and
 * keyboard. Loops over several cases restart the machine before each one, because the functions
 * leave their results in global state. Detection and reinitialising both end with the text display
 * showing.
 */
#include "shell/graphics_mode.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "configuration_fixture.h"
#include "core/program_state.h"
#include "platform/graphics.h"
#include "platform/machine.h"

namespace shell::testing {
namespace {

using namespace std::literals;

using GraphicsMode = ShellSandbox;

TEST_F(GraphicsMode, DetectionAtStartUp) {
    struct Case {
        int adapter;
        int driver, mode;
    };
    // Adapter and stored driver need not be equal: adapter 10 is run as driver 9 in mode 2, the
    // same result as adapter 9.
    for (Case test : {Case{10, 9, 2}, Case{9, 9, 2}, Case{1, 1, 4}}) {
        SCOPED_TRACE("adapter " + std::to_string(test.adapter));
        testsupport::freshStart(core::Program::kantelvo);
        auto& machine = platform::machine();
        machine.graphics().setAdapter(test.adapter);
        // Text in another colour is left on the screen so that the checks can tell a cleared
        // console from one that was blank anyway.
        machine.console().textColor(4);
        machine.console().write("left over");

        detectGraphics();

        EXPECT_EQ(core::state().graphDriver, test.driver);
        EXPECT_EQ(core::state().graphMode, test.mode);
        platform::ModeInfo size = platform::Graphics::modeInfo(test.driver, test.mode);
        EXPECT_EQ(core::state().screenMaxX, size.width - 1);
        EXPECT_EQ(core::state().screenMaxY, size.height - 1);
        EXPECT_EQ(machine.video().display(), platform::DisplayKind::text);
        EXPECT_EQ(machine.console().cellAt(1, 1).character, ' ');
        EXPECT_EQ(machine.console().cellAt(1, 1).attribute, 7) << "cleared in light grey";
        EXPECT_EQ(machine.console().textAttribute(), 14) << "writing on in yellow";
    }
}

TEST_F(GraphicsMode, RegistrationFailureNamesTheCgaDriverAndEndsWithCode1) {
    auto& machine = platform::machine();
    machine.graphics().setRegistrationFailure(true);

    try {
        registerGraphics();
        FAIL() << "registration failure did not end the program";
    } catch (const platform::RunEnded& end) {
        EXPECT_EQ(end.exitStatus, 1);
    }

    std::string line = machine.console().rowText(1);
    EXPECT_EQ(line.substr(0, 5), "CGA: ");
    EXPECT_NE(line.find_first_not_of(' ', 5), std::string::npos) << "the library's message";
    EXPECT_EQ(line.find("No error"), std::string::npos);
}

// The heap is charged for the program's name table or title index before the drivers and for
// the help text buffer before the font, as the 16-bit machine's memory was laid out.
TEST_F(GraphicsMode, RegistrationChargesTheHeapForTheTablesBesideTheDrivers) {
    struct Case {
        core::Program program;
        bool registrationFails;
        // What the heap has given up when the call ends: 10500 + 16281 = 26781 for kantelvo, but
        // 10500 alone when registration fails, because the run ends before the help text buffer is
        // charged.
        std::uint64_t chargedBytes;
    };
    for (Case test : {Case{core::Program::kantelvo, false, 10500 + 16281},
                      Case{core::Program::kantelvo, true, 10500},
                      Case{core::Program::saldoma, false, 51000 + 16281},
                      Case{core::Program::saldoma, true, 51000}}) {
        SCOPED_TRACE(std::string(test.program == core::Program::kantelvo ? "kantelvo" : "saldoma") +
                     (test.registrationFails ? ", failing" : ""));
        testsupport::freshStart(test.program);
        auto& machine = platform::machine();
        machine.graphics().setRegistrationFailure(test.registrationFails);
        // Set beforehand to show a side effect: registerGraphics clears it in kantelvo, even when
        // registration fails, and leaves it alone in saldoma.
        core::state().nameFound = true;

        try {
            registerGraphics();
        } catch (const platform::RunEnded&) {
            EXPECT_TRUE(test.registrationFails);
        }

        EXPECT_EQ(machine.heap().capacity() - machine.heap().freeBytes(), test.chargedBytes);
        EXPECT_EQ(core::state().nameFound, test.program != core::Program::kantelvo);
    }
}

TEST_F(GraphicsMode, ReinitialisingWithDriver0DetectsAndStoresBack) {
    core::state().graphDriver = 0;
    core::state().graphMode = 1;
    // Unlike detectGraphics, reinitialising does not recompute the screen size; 319 is a marker
    // that has to survive although driver and mode change.
    core::state().screenMaxX = 319;

    reinitialiseGraphics();

    EXPECT_EQ(core::state().graphDriver, 9);
    EXPECT_EQ(core::state().graphMode, 2);
    EXPECT_EQ(core::state().screenMaxX, 319);
    EXPECT_EQ(platform::machine().video().display(), platform::DisplayKind::text);
}

// What the dialog makes of the keys typed into it, from a driver 4 in mode 1.
TEST_F(GraphicsMode, DialogReadsWholeNumbers) {
    struct Case {
        std::string_view keys;
        DialogOutcome outcome;
        int driver, mode;
    };
    const auto back = DialogOutcome::backToConfiguration;
    const auto leave = DialogOutcome::leaveToMainLoop;
    // A number may have blanks around it and empty lines before it, and what follows a blank is
    // ignored: 12 34 gives driver 12. A line that is no number, or one too large such as 99999,
    // stores 0 in the value being read and leaves at once. So k9x gives driver 0 with mode 1
    // untouched, while k9 followed by zz keeps driver 9 and sets mode 0.
    const std::vector<Case> cases = {
        {"k9\r1\r", back, 9, 1},
        {"K\r\r 3 \r\r  0\r", back, 3, 0},
        {"y12 34\r-1\r", back, 12, -1},
        {"Y+5\r32767\r", back, 5, 32767},
        {"n", leave, 4, 1},
        {"\r", leave, 4, 1},
        {"\0"sv, leave, 4, 1},  // an extended key (F1 here), read whole
        {"kvga\r", leave, 0, 1},
        {"k9x\r", leave, 0, 1},
        {"k-\r", leave, 0, 1},
        {"k99999\r", leave, 0, 1},
        {"k9\rzz\r", leave, 9, 0},
    };
    for (const Case& test : cases) {
        std::string shown;
        for (char key : test.keys)
            shown += key == '\r' ? "<Enter>"s : key == 0 ? "<0>"s : std::string(1, key);
        SCOPED_TRACE(shown);
        testsupport::freshStart(core::Program::kantelvo);
        core::state().graphDriver = 4;
        core::state().graphMode = 1;
        for (char key : test.keys) {
            // An extended key reaches the program as two reads, 0 and then a scan code; the last
            // check of the loop fails if the dialog took only the first.
            if (key == 0)
                input.extended(platform::scan::f1);
            else
                input.key(key);
        }

        EXPECT_EQ(graphicsModeDialog(), test.outcome);

        EXPECT_EQ(core::state().graphDriver, test.driver);
        EXPECT_EQ(core::state().graphMode, test.mode);
        EXPECT_TRUE(input.finished());
        EXPECT_FALSE(platform::machine().keyPressed()) << "no half of a key left behind";
    }
}

TEST_F(GraphicsMode, DialogTextsFollowTheProgramAndTheLanguage) {
    struct Case {
        core::Program program;
        core::Language language;
        // The expected prompt includes the 9 typed as its answer, since the echo stands right
        // behind it. The double blank in the English saldoma text is part of what is compared.
        std::string_view recent, prompt, done;
    };
    const std::vector<Case> cases = {
        {core::Program::kantelvo, core::Language::english, "RECENT SETTINGS: driver: 4 , mode: 1",
         "type the driver number 1..10  : 9", "OK, exit by mouse"},
        {core::Program::saldoma, core::Language::english, "RECENT SETTINGS: driver: 4 , mode: 1",
         "type then  driver number 1..10  : 9", "OK, exit by mouse"},
        {core::Program::saldoma, core::Language::finnish, "NYKYINEN TILA: ajuri: 4 , tila: 1",
         "anna ajurinumero 1..10  : 9", "OK, poistu hiiren avulla"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.prompt));
        testsupport::freshStart(test.program);
        core::state().language = test.language;
        core::state().graphDriver = 4;
        core::state().graphMode = 1;
        input.type("k9\r2\r");

        graphicsModeDialog();

        const auto& screen = platform::screen();
        EXPECT_EQ(textAt(screen, 3, 14, test.recent.size()), test.recent);
        EXPECT_EQ(textAt(screen, 2, 19, test.prompt.size()), test.prompt);
        EXPECT_EQ(textAt(screen, 2, 21, test.done.size()), test.done);
        // These 27 characters are the same for both programs and languages, so they are not in the
        // table.
        EXPECT_EQ(textAt(screen, 3, 18, 27), "VGA=9 (0..2), PC3270=10 (0)");
    }
}

}  // namespace
}  // namespace shell::testing
