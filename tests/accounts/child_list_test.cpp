/*
 * Runs listChildren on the emulated screen and reads the rows back as text. The fixture makes one
 * account, places the cursor on row 6 and lets an InputScript stand in for the keyboard; a test
 * queues its keys before the call, since the listing waits for ENTER while it runs.
 */
#include "accounts/child_list.h"

#include <gtest/gtest.h>

#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/account_tree_builder.h"
#include "support/fresh_start.h"
#include "support/input_script.h"

namespace accounts {
namespace {

using platform::screen;
using testing::AccountTreeBuilder;
using testsupport::enter;
using testsupport::InputScript;

std::string shownRow(int row) {
    std::string text = screen().rowText(row);
    return text.erase(text.find_last_not_of(' ') + 1);
}

class AccountChildList : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::machine().setFrontEnd(&script);
        testsupport::freshStart(core::Program::saldoma);
        account = nodes.income(nullptr, "HOME");
        screen().clearScreen();
        screen().gotoXY(1, 6);  // where the summary leaves the cursor
    }
    // The script is a member and dies with the fixture, so the machine must let go of it first.
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    InputScript script;
    AccountTreeBuilder nodes;
    tree::AccountNode* account = nullptr;
};

TEST_F(AccountChildList, WritesTitleAndSumAndTheReceiptNumberFromColumn42) {
    nodes.add(account, "MILK", 12, 3.5);
    nodes.expense(account, "FOOD");
    core::state().language = core::Language::finnish;
    listChildren(*account);
    EXPECT_EQ(shownRow(6), "MILK                                3.50  kuitin nro : 12");
    EXPECT_EQ(shownRow(7), "FOOD                                0.00");
    EXPECT_EQ(screen().cellAt(1, 6).attribute & 15, 12);
    EXPECT_EQ(screen().whereY(), 8);
    EXPECT_TRUE(script.finished());
}

TEST_F(AccountChildList, FiftyChildrenPromptAfterThe18thAndThe41stLine) {
    // Starting on row 6, R1 to R18 fill the rows down to 23; a full page of 23 more ends at R41,
    // and the last 9 end at R50.
    for (int i = 1; i <= 50; ++i) nodes.add(account, "R" + std::to_string(i), i, 1.0);
    std::string lineAbovePrompt[3];
    std::string prompt[3];
    for (int page = 0; page < 3; ++page) {
        // The look runs later, inside listChildren, when the loop has moved on: page is therefore
        // captured by value and the two arrays by reference.
        script.look([&, page] {
            lineAbovePrompt[page] = shownRow(23).substr(0, 3);
            prompt[page] = shownRow(25);
        });
        script.key(enter);
    }
    listChildren(*account);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(lineAbovePrompt[0], "R18");
    EXPECT_EQ(prompt[0], "press ENTER for more");
    EXPECT_EQ(lineAbovePrompt[1], "R41");
    EXPECT_EQ(prompt[1], "press ENTER for more");
    EXPECT_EQ(lineAbovePrompt[2], "R50");
    EXPECT_EQ(prompt[2], "press ENTER");
}

}  // namespace
}  // namespace accounts
