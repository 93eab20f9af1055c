/*
 * Builds a small household account tree, changes its links through the tree functions and checks
 * that the matching sum function then brings the sums right. The order matters: links first, sums
 * second, with one sum function each for a move, a removal and a graft, while recomputeBranchSums
 * works out a whole branch. Sums are compared as text through formatSum; where sumFault is run on
 * HOME, an empty string means it found no fault.
 */
#include "accounts/branch_sums.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "accounts/sum_format.h"
#include "support/account_tree_builder.h"
#include "support/fresh_start.h"
#include "support/link_invariants.h"
#include "support/sum_invariant.h"
#include "tree/branch_edits.h"

namespace accounts {
namespace {

using testing::AccountTreeBuilder;
using testing::sumFault;
using tree::AccountNode;

std::string sumOf(const AccountNode& node) {
    // formatSum pads on the left to ten columns, so the blanks go and "      0.00" can be expected
    // as "0.00".
    std::string text = formatSum(node.sum);
    return text.erase(0, text.find_first_not_of(' '));
}

// HOME(EXPENSES(FOOD(SHOP(MILK 10.00, BREAD 5.50)), CAR(FUEL 20.00), RENT),
// INCOME(SALARY(JANUARY 100.00))), every sum worked out from the receipts.
struct Household {
    // The member initialisers below have built the whole tree before this body runs, so the sums
    // can be worked out here in one go.
    Household() {
        testsupport::freshStart(core::Program::saldoma);
        recomputeBranchSums(*home);
        core::state().accounts.treeRoot = home;
    }

    // Moves as the nine-branch view does: the links, then the sums.
    void move(AccountNode& moved, AccountNode& target) {
        // Must be read before the move, which makes the target the parent; sumsAfterMove needs
        // both ends. The root has no parent and cannot be moved this way.
        AccountNode& oldParent = *moved.parent;
        ASSERT_TRUE(tree::moveBranch(moved, target));
        sumsAfterMove(moved, oldParent, target);
    }

    // Has to stay the first member: members are initialised in declaration order and every node
    // below is made by this builder.
    AccountTreeBuilder nodes;
    AccountNode* home = nodes.income(nullptr, "HOME");
    AccountNode* expenses = nodes.expense(home, "EXPENSES");
    AccountNode* food = nodes.expense(expenses, "FOOD");
    AccountNode* shop = nodes.expense(food, "SHOP");
    AccountNode* milk = nodes.add(shop, "MILK", 1, 10.0);
    AccountNode* bread = nodes.add(shop, "BREAD", 2, 5.5);
    AccountNode* car = nodes.expense(expenses, "CAR");
    AccountNode* fuel = nodes.add(car, "FUEL", 3, 20.0);
    AccountNode* rent = nodes.expense(expenses, "RENT");
    AccountNode* income = nodes.income(home, "INCOME");
    AccountNode* salary = nodes.income(income, "SALARY");
    AccountNode* january = nodes.add(salary, "JANUARY", 4, 100.0);
};

TEST(BranchSums, TheHouseholdStartsRight) {
    Household h;
    // The costs 10.00 + 5.50 + 20.00 stand as -35.50 in EXPENSES, and 100.00 - 35.50 leaves 64.50
    // for HOME.
    EXPECT_EQ(sumOf(*h.home), "64.50");
    EXPECT_EQ(sumOf(*h.expenses), "-35.50");
    EXPECT_EQ(sumFault(h.home), "");
}

TEST(BranchSums, AfterAMoveEverySumIsWhatItsLeavesGive) {
    struct Case {
        const char* what;
        std::function<void(Household&)> move;
        // A node to look at and what it holds afterwards.
        std::function<AccountNode*(Household&)> node;
        const char* sum;
    };
    // Under CAR the 100.00 of SALARY counts as a cost: 35.50 + 100.00 gives -135.50. SHOP under
    // INCOME leaves 100.00 - 15.50 = 84.50. MILK directly under HOME turns from cost to income:
    // 100.00 + 10.00 - 25.50 = 84.50.
    const Case cases[] = {
        {"an only receipt leaves its account holding 0",
         [](Household& h) { h.move(*h.fuel, *h.rent); }, [](Household& h) { return h.car; },
         "0.00"},
        {"and its new account holds it", [](Household& h) { h.move(*h.fuel, *h.rent); },
         [](Household& h) { return h.rent; }, "-20.00"},
        {"an expense account under an expense account becomes an income account",
         [](Household& h) { h.move(*h.car, *h.rent); }, [](Household& h) { return h.car; },
         "20.00"},
        {"an income account under an expense account stays one",
         [](Household& h) { h.move(*h.salary, *h.car); }, [](Household& h) { return h.expenses; },
         "-135.50"},
        {"a move across the root's branches corrects both sides",
         [](Household& h) { h.move(*h.shop, *h.income); }, [](Household& h) { return h.income; },
         "84.50"},
        {"a move up to the root", [](Household& h) { h.move(*h.milk, *h.home); },
         [](Household& h) { return h.home; }, "84.50"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case gets its own tree, so the moves do not add up.
        Household h;
        test.move(h);
        EXPECT_EQ(sumOf(*test.node(h)), test.sum);
        EXPECT_EQ(sumFault(h.home), "");
        EXPECT_EQ(tree::findLinkFault(h.home), "");
    }
}

TEST(BranchSums, AMovedExpenseAccountBecomesIncomeOnlyUnderAnExpenseAccount) {
    Household h;
    h.move(*h.car, *h.income);
    EXPECT_EQ(h.car->receiptNumber, tree::expenseAccountMark);
    h.move(*h.rent, *h.food);
    EXPECT_EQ(h.rent->receiptNumber, tree::incomeAccountMark);
}

TEST(BranchSums, AParentLeftWithoutChildrenHoldsZeroWhateverItIs) {
    // A receipt with a receipt below it, as a file may hold one.
    Household h;
    AccountNode* odd = h.nodes.add(h.rent, "ODD", 9, 7.0);
    AccountNode* below = h.nodes.add(odd, "BELOW", 10, 7.0);
    recomputeBranchSums(*h.home);
    h.move(*below, *h.car);
    // ODD was added with 7.00 of its own, but that amount does not come back once its only child
    // is gone.
    EXPECT_EQ(sumOf(*odd), "0.00");
    EXPECT_EQ(sumFault(h.home), "");
}

TEST(BranchSums, AfterARemovalTheSumsAboveLoseTheBranch) {
    Household h;
    AccountNode& oldParent = *h.shop->parent;
    tree::cutBranch(*h.shop);
    sumsAfterRemoval(*h.shop, oldParent);
    EXPECT_EQ(sumOf(*h.food), "0.00");
    EXPECT_EQ(sumOf(*h.shop), "0.00");
    EXPECT_EQ(sumOf(*h.home), "80.00");
    EXPECT_EQ(sumFault(h.home), "");
}

TEST(BranchSums, AGraftedBranchIsWorkedOutFromItsLeavesWhateverItsFileHeld) {
    Household h;
    AccountNode* branch = h.nodes.income(nullptr, "OTHER");
    // The planted 999.00, 1.00 and 3.00 match no receipt, so a sum merely carried over would show.
    // PAID's 7.50 is the one amount that counts.
    branch->sum = testing::real48(999.0);
    AccountNode* costs = h.nodes.expense(branch, "COSTS");
    costs->sum = testing::real48(1.0);
    h.nodes.add(costs, "PAID", 5, 7.5);
    AccountNode* emptyAccount = h.nodes.income(branch, "NOTHING");
    emptyAccount->sum = testing::real48(3.0);
    tree::linkAsFirstChild(*h.rent, *branch);
    sumsAfterGraft(*branch);
    EXPECT_EQ(sumOf(*costs), "-7.50");
    EXPECT_EQ(sumOf(*emptyAccount), "0.00");
    EXPECT_EQ(sumOf(*branch), "-7.50");
    EXPECT_EQ(sumOf(*h.rent), "-7.50");
    EXPECT_EQ(sumFault(h.home), "");
}

}  // namespace
}  // namespace accounts
