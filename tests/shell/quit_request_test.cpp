#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/headless/headless_front_end.h"
#include "platform/machine.h"
#include "shell/menu_commands.h"
#include "shell/mouse.h"
#include "support/fresh_start.h"

namespace shell {
namespace {

// Closing the window asks the program to quit; the menu bar answers it as FILE / QUIT does.
class QuitRequestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::freshStart(core::Program::kantelvo);
        core::state().speedUp = true;
        core::state().menuIntroShown = true;
    }
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    // Runs the menu bar with the window's close request waiting; the run's exit status, or -1
    // when the menu bar returned.
    static int runMenuBarAfterCloseRequest(const std::string& script) {
        auto parsed = platform::parseScript(script, "quit.script");
        if (!parsed.script) return -2;
        platform::HeadlessFrontEnd frontEnd(std::move(*parsed.script));
        platform::machine().setFrontEnd(&frontEnd);
        platform::machine().requestQuit();
        try {
            runMenuBar({fileMenu(), Menu{}, Menu{}, Menu{}});
        } catch (const platform::RunEnded& ended) {
            return ended.exitStatus;
        }
        return -1;
    }
};

TEST_F(QuitRequestTest, WithoutChangesTheProgramEnds) {
    EXPECT_EQ(runMenuBarAfterCloseRequest("wait 100\n"), 0);
}

TEST_F(QuitRequestTest, UnsavedChangesAreAskedAboutAndEscKeepsTheProgramRunning) {
    core::state().treeChanged = true;
    core::state().noTree = false;
    int status =
        runMenuBarAfterCloseRequest("expect-text 5 15 \"You have made changes !\"\nkey Esc\n");
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(core::state().treeChanged);
}

}  // namespace
}  // namespace shell
