#include "accounts/account_card.h"

#include <gtest/gtest.h>

#include <string>

#include "accounts/title_index.h"
#include "core/program_state.h"
#include "support/account_tree_builder.h"
#include "support/card_lines.h"
#include "support/fresh_start.h"

namespace accounts {
namespace {

using testing::AccountTreeBuilder;

using testsupport::cardLine;
using testsupport::padded;
using testsupport::trimmed;

// HOME (income) holds FOOD (expense) with the receipts MILK 3 and BREAD 4, and SALARY (income)
// with one receipt.
class AccountCard : public ::testing::Test {
  protected:
    // The sums are typed in, not computed, and must agree by hand: FOOD is -(1.25 + 2.25) = -3.50,
    // and HOME is 100 - 3.50 = 96.50. The fresh start comes first because the tree root is stored
    // in the state it resets.
    void SetUp() override {
        testsupport::freshStart(core::Program::saldoma);
        home = nodes.add(nullptr, "HOME", tree::incomeAccountMark, 96.5);
        home->explanation.set("the household");
        food = nodes.add(home, "FOOD", tree::expenseAccountMark, -3.5);
        milk = nodes.add(food, "MILK", 3, 1.25);
        nodes.add(food, "BREAD", 4, 2.25);
        salary = nodes.add(home, "SALARY", tree::incomeAccountMark, 100);
        nodes.add(salary, "MAY", 5, 100);
        core::state().accounts.treeRoot = home;
    }

    AccountTreeBuilder nodes;
    tree::AccountNode *home = nullptr, *food = nullptr, *milk = nullptr, *salary = nullptr;
};

TEST_F(AccountCard, AnEntryHasABlankKindLineNoChildrenAndItsChainToTheRoot) {
    milk->explanation.set("skimmed");
    const view::ScreenLines card = accountCardLines(*milk);
    EXPECT_EQ(cardLine(card, 1), "");
    EXPECT_EQ(cardLine(card, 2), padded("MILK", 30) + "skimmed   :       1.25");
    EXPECT_EQ(cardLine(card, 4), "accounts and entries:");
    EXPECT_EQ(cardLine(card, 5), "");
    EXPECT_EQ(cardLine(card, 7), "Chain of generations:");
    EXPECT_EQ(cardLine(card, 8), padded("MILK", 30) + "        1.25");
    EXPECT_EQ(cardLine(card, 9), padded("FOOD", 30) + "       -3.50");
    EXPECT_EQ(cardLine(card, 10), padded("HOME", 30) + "       96.50");
    // The last line is the empty one two below the root's.
    EXPECT_EQ(card.size(), 12u);
    EXPECT_EQ(cardLine(card, 12), "");
}

TEST_F(AccountCard, AnExpenseAccountWithTwoReceipts) {
    const view::ScreenLines card = accountCardLines(*food);
    EXPECT_EQ(cardLine(card, 1), "EXPENSE ACCOUNT");
    EXPECT_EQ(cardLine(card, 5), padded("MILK", 30) + "        1.25 receipt: 3");
    EXPECT_EQ(cardLine(card, 6), padded("BREAD", 30) + "        2.25 receipt: 4");
    EXPECT_EQ(cardLine(card, 8), "Chain of generations:");
    EXPECT_EQ(cardLine(card, 9), padded("FOOD", 30) + "       -3.50");
    EXPECT_EQ(cardLine(card, 10), padded("HOME", 30) + "       96.50");
    // The indented tree appears for an account but not for an entry: MILK's card ends after its
    // chain.
    EXPECT_EQ(cardLine(card, 12), "Subaccounts, entries:");
    // The node itself opens the tree without a dot, and each generation below adds one. An entry
    // has its receipt number after the sum, an account has none.
    EXPECT_EQ(cardLine(card, 13), padded(" FOOD", 37) + "     -3.50");
    EXPECT_EQ(cardLine(card, 14), padded(".  MILK", 37) + "      1.25  3");
    EXPECT_EQ(cardLine(card, 15), padded(".  BREAD", 37) + "      2.25  4");
    EXPECT_EQ(card.size(), 15u);
}

TEST_F(AccountCard, TheRootsChainIsOneLineAndItsTreeIsIndentedByGeneration) {
    const view::ScreenLines card = accountCardLines(*home);
    EXPECT_EQ(cardLine(card, 1), "INCOME ACCOUNT");
    // The explanation of 13 characters leaves room for the sum within 60 characters.
    EXPECT_EQ(cardLine(card, 2), padded("HOME", 30) + "the household   :      96.50");
    EXPECT_EQ(cardLine(card, 5), padded("FOOD", 30) + "       -3.50");
    EXPECT_EQ(cardLine(card, 6), padded("SALARY", 30) + "      100.00");
    EXPECT_EQ(cardLine(card, 8), "Chain of generations:");
    EXPECT_EQ(cardLine(card, 9), padded("HOME", 30) + "       96.50");
    EXPECT_EQ(cardLine(card, 10), "");
    EXPECT_EQ(cardLine(card, 11), "Subaccounts, entries:");
    EXPECT_EQ(cardLine(card, 12), padded(" HOME", 37) + "     96.50");
    EXPECT_EQ(cardLine(card, 14), padded(". .  MILK", 37) + "      1.25  3");
    EXPECT_EQ(cardLine(card, 17), padded(". .  MAY", 37) + "    100.00  5");
}

TEST_F(AccountCard, FinnishSumsCarryMkExceptInTheIndentedTree) {
    core::state().language = core::Language::finnish;
    home->explanation.set("talouden tilit ja kuitit");
    const view::ScreenLines card = accountCardLines(*food);
    EXPECT_EQ(cardLine(card, 1), "MENOTILI");
    EXPECT_EQ(cardLine(card, 4), "alatilit ja viennit:");
    EXPECT_EQ(cardLine(card, 5), padded("MILK", 30) + "        1.25 mk  kuitti: 3");
    EXPECT_EQ(cardLine(card, 8), "tiliketju:");
    EXPECT_EQ(cardLine(card, 10), padded("HOME", 30) + "       96.50 mk");
    EXPECT_EQ(cardLine(card, 12), "alatilit ja viennit:");
    EXPECT_EQ(cardLine(card, 14), padded(".  MILK", 37) + "      1.25  3");
    // The data line takes 23 characters of the title and 20 of the explanation.
    const view::ScreenLines rootCard = accountCardLines(*home);
    EXPECT_EQ(cardLine(rootCard, 2), padded("HOME", 23) + "talouden tilit ja ku  :      96.50 mk");
}

TEST_F(AccountCard, ALongExplanationPushesTheSumPastTheSixtiethColumn) {
    milk->explanation.set(std::string(30, 'x'));
    // Title and explanation take 30 characters each, which uses up the 60, so nothing of the colon
    // or the sum is left.
    EXPECT_EQ(cardLine(accountCardLines(*milk), 2), padded("MILK", 30) + std::string(30, 'x'));
}

TEST_F(AccountCard, TheListHoldsAtLeastThirtyNodesAndTheBlankFirstLine) {
    buildTitleIndex();
    view::ListSearchContent content = accountCardList();
    EXPECT_EQ(content.listLength, 31);
    ASSERT_EQ(content.list.size(), 31u);
    EXPECT_EQ(trimmed(content.list[0]), "");
    EXPECT_EQ(content.list[1], padded("BREAD", 30) + " , 4");
    EXPECT_EQ(content.list[6], padded("SALARY", 30) + " , 0");
    EXPECT_EQ(trimmed(content.list[7]), "");
    EXPECT_EQ(trimmed(content.list[30]), "");
}

TEST(AccountCardList, AsLongAsTheTreeNeeds) {
    testsupport::freshStart(core::Program::saldoma);
    AccountTreeBuilder nodes;
    tree::AccountNode* root = nodes.income(nullptr, "ROOT");
    for (int i = 0; i < 1500; ++i) nodes.add(root, "R" + std::to_string(i), 1);
    core::state().accounts.treeRoot = root;
    buildTitleIndex();
    view::ListSearchContent content = accountCardList();
    // 1501 nodes and the blank first line. ROOT comes last because the digit after the R in the
    // receipts' titles sorts before the letter O.
    EXPECT_EQ(content.listLength, 1502);
    EXPECT_EQ(content.list.size(), 1502u);
    EXPECT_EQ(content.list[1501], padded("ROOT", 30) + " , 0");
    const view::ScreenLines card = accountCardLines(*root);
    // The root, its 1500 receipts as children and again in its tree.
    EXPECT_EQ(card.size(), 4u + 1500 + 2 + 1 + 2 + 1501);
}

}  // namespace
}  // namespace accounts
