// The orderings and walks behind saldoma's lists, without their screens: the entry list's
// order, the sums after a change by receipt number, and account trees as deep as they are long.
#include <gtest/gtest.h>

#include <string>

#include "accounts/account_card.h"
#include "accounts/branch_report.h"
#include "accounts/entry_list.h"
#include "accounts/list_line.h"
#include "accounts/node_lists.h"
#include "accounts/receipt_change.h"
#include "accounts/sum_format.h"
#include "core/program_state.h"
#include "platform/machine.h"
#include "support/account_tree_builder.h"
#include "support/input_script.h"

namespace accounts {
namespace {

using testing::AccountTreeBuilder;
using testing::real48;
using testsupport::enter;
using testsupport::escape;
using testsupport::InputScript;
using tree::AccountNode;

std::string titles(const std::vector<const AccountNode*>& nodes) {
    std::string joined;
    for (const AccountNode* node : nodes) {
        std::string title = core::nameFieldText(node->title);
        // A title of nothing but blanks gives npos here, and npos + 1 wraps to 0, so it shrinks to
        // an empty string.
        joined += (joined.empty() ? "" : " ") + title.erase(title.find_last_not_of(' ') + 1);
    }
    return joined;
}

std::string sumOf(const AccountNode& node) {
    std::string text = formatSum(node.sum);
    return text.erase(0, text.find_first_not_of(' '));
}

// Equal numbers keep their preorder: FIRST2 lies under COSTS, which was added to ROOT before
// SECOND2, so it is listed first. LOW and LOWER have numbers below both account marks and so come
// ahead of the accounts, yet they still count as entries when accounts are left out.
TEST(EntryOrder, ByAscendingNumberInPreorderFromTheNumbersBelowTheAccounts) {
    AccountTreeBuilder nodes;
    AccountNode* root = nodes.income(nullptr, "ROOT");
    AccountNode* costs = nodes.expense(root, "COSTS");
    nodes.add(root, "R3", 3);
    nodes.add(costs, "FIRST2", 2);
    nodes.add(root, "BIG", 1001);
    nodes.add(root, "R1", 1);
    nodes.add(costs, "LOW", -7);
    nodes.add(root, "SECOND2", 2);
    nodes.add(root, "TOP", 1000);
    nodes.add(root, "LOWER", -300);
    EXPECT_EQ(titles(entriesInNumberOrder(root, false)), "LOWER LOW R1 FIRST2 SECOND2 R3 TOP BIG");
    EXPECT_EQ(titles(entriesInNumberOrder(root, true)),
              "LOWER LOW COSTS ROOT R1 FIRST2 SECOND2 R3 TOP BIG");
}

TEST(ListLineEnding, SaysWhatTheNodeIs) {
    AccountTreeBuilder nodes;
    // The wording follows the language in the global state, so the state is reset before the
    // English expectations and the switch to Finnish comes last.
    core::resetState(core::Program::saldoma);
    EXPECT_EQ(listLineEnding(*nodes.add(nullptr, "R", 12)), "   receipt number:  12");
    EXPECT_EQ(listLineEnding(*nodes.income(nullptr, "I")), "  INCOME ACCOUNT");
    EXPECT_EQ(listLineEnding(*nodes.expense(nullptr, "E")), "  EXPENSE ACCOUNT");
    EXPECT_EQ(listLineEnding(*nodes.add(nullptr, "N", -5)), "") << "no list shows such a number";
    core::state().language = core::Language::finnish;
    EXPECT_EQ(listLineEnding(*nodes.add(nullptr, "R", 12)), "   tositenro:  12");
}

// The second climb builds on the first, taking the 15.00 it stored on INCOME. COSTS becomes
// -(12.00 + 4.00) = -16.00, and ROOT 15.00 - 16.00 = -1.00.
TEST(SumsAfterAChange, FollowTheChainUpAndLeaveChildlessAccountsAlone) {
    AccountTreeBuilder nodes;
    AccountNode* root = nodes.income(nullptr, "ROOT");
    AccountNode* income = nodes.income(root, "INCOME");
    AccountNode* costs = nodes.expense(root, "COSTS");
    AccountNode* receipt = nodes.add(income, "R", 1, 12.0);
    nodes.add(income, "OTHER", 2, 3.0);
    AccountNode* paid = nodes.add(costs, "PAID", 3, 12.0);
    // Receipt number 0 makes this an account. Its stored 4.00 is added as it stands, whereas
    // updateSums sets a childless account it is given to 0.
    AccountNode* emptied = nodes.add(costs, "NOW AN ACCOUNT", 0, 4.0);
    recomputeSumsAbove(*receipt);
    EXPECT_EQ(sumOf(*income), "15.00");
    EXPECT_EQ(sumOf(*root), "15.00") << "COSTS, beside the chain, still holds its stored 0";
    recomputeSumsAbove(*paid);
    EXPECT_EQ(sumOf(*emptied), "4.00") << "a childless account keeps its sum here";
    EXPECT_EQ(sumOf(*costs), "-16.00");
    EXPECT_EQ(sumOf(*root), "-1.00");
}

TEST(SumsAfterAChange, OfAnAccountClimbFromTheNodeReachedByFirstChildrenAndNextSiblings) {
    AccountTreeBuilder nodes;
    AccountNode* root = nodes.income(nullptr, "ROOT");
    AccountNode* changed = nodes.income(root, "CHANGED");
    nodes.add(changed, "FIRST", 1, 1.0);
    AccountNode* second = nodes.income(changed, "SECOND");
    nodes.add(second, "B", 2, 2.0);
    AccountNode* third = nodes.income(changed, "THIRD");
    nodes.add(third, "C", 3, 4.0);
    // FIRST has no children, so the way down goes on to its next sibling SECOND and its
    // receipt B, which has neither: the climb starts there. THIRD is taken as stored.
    recomputeSumsAbove(*changed);
    EXPECT_EQ(sumOf(*second), "2.00");
    EXPECT_EQ(sumOf(*third), "0.00");
    // 1.00 from FIRST, 2.00 from SECOND and the stored 0.00 of THIRD; with THIRD recomputed from C
    // it would be 7.00.
    EXPECT_EQ(sumOf(*changed), "3.00");
    EXPECT_EQ(sumOf(*root), "3.00");
}

// A chain in which each node is the sole child of the one above, so it is as deep as it has nodes.
// A walk that called itself once per level would need 100,000 nested stack frames here. The chain
// is built once for the whole suite, so a test must leave its links, numbers and sums as they are.
class AccountChain : public ::testing::Test {
  protected:
    static constexpr int levels = 100'000;

    static void SetUpTestSuite() {
        nodes = new AccountTreeBuilder;
        root = nodes->income(nullptr, "LEVEL 0");
        AccountNode* node = root;
        // The remainder keeps the numbers within 1 to 30000, which fit an int16_t: level 29999
        // gets 30000, level 30000 starts again at 1, and the deepest, 99999, gets 10000.
        for (int level = 1; level < levels; ++level)
            node = nodes->add(node, "LEVEL " + std::to_string(level),
                              static_cast<std::int16_t>(level % 30000 + 1), 1.0);
    }
    static void TearDownTestSuite() { delete nodes; }

    void SetUp() override {
        platform::machine().setFrontEnd(&script);
        platform::machine().reset();
        core::resetState(core::Program::saldoma);
        // The list and the report take no argument and find the tree through this global root, so
        // it is set after the state has been reset.
        core::state().accounts.treeRoot = root;
        core::state().soundEffects = false;
    }
    // The script dies with the fixture of each test while the machine lives on, so the machine
    // must not keep a pointer to it.
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    bool screenContains(const std::string& text) {
        for (int row = 1; row <= 25; ++row)
            if (platform::screen().rowText(row).find(text) != std::string::npos) return true;
        return false;
    }

    static AccountTreeBuilder* nodes;
    static AccountNode* root;
    InputScript script;
};

AccountTreeBuilder* AccountChain::nodes = nullptr;
AccountNode* AccountChain::root = nullptr;

TEST_F(AccountChain, ListOfEveryNodeWalksToTheEndAfterEscAtItsFirstPagePrompt) {
    // The walk reads the keys waiting at every node, so Esc comes once the page prompt shows.
    script.key(enter).wait(100).key(escape).key(enter);
    listAllNodes();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(screenContains("accounts: 1"));
    EXPECT_TRUE(screenContains("receipts: 20"));
}

TEST_F(AccountChain, BranchReportStopsAfterEscAtItsFirstPagePrompt) {
    bool counted = false;
    script.key(enter).key('n').key(escape);
    // The total is looked for between two keys, while the report is still waiting, because the
    // keys that follow may change the screen.
    script.look([&] { counted = screenContains("Total: 20  with: 0 entries"); });
    script.key(enter).key('Q').key(enter);
    accountBranchReport();
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(counted);
}

TEST_F(AccountChain, EntryOrderHoldsEveryLevel) {
    EXPECT_EQ(entriesInNumberOrder(root, true).size(), static_cast<std::size_t>(levels));
}

TEST_F(AccountChain, TheCardOfTheRootHoldsEveryLevelWithinTheCardsWidth) {
    const view::ScreenLines card = accountCardLines(*root);
    // The deepest level's line: dots from its indentation in every odd column up to the card's
    // 60th, its title beyond the edge, its sum and receipt number over the dots.
    std::string deepest;
    for (int column = 1; column < 60; column += 2) deepest += ". ";
    std::string number = std::to_string((levels - 1) % 30000 + 1);
    const std::string tail = "      1.00  " + number + std::string(5 - number.size(), ' ');
    // Index 37 is the card's column 38. The tail takes 10 characters for the sum, 2 blanks and 5
    // for the number, here 10000, so the dots resume at index 54. The 30 pairs make 60 characters,
    // and the comparison drops the last blank.
    deepest.replace(37, tail.size(), tail);
    EXPECT_EQ(card.back(), deepest.substr(0, 59));
}

}  // namespace
}  // namespace accounts
