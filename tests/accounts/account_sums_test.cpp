/*
 * Checks how updateSums carries a change through the account tree. Given a node, it goes down to
 * the end of the first children if there are any, then climbs by parent links, setting each
 * account to the total of its children's stored sums, with the sign turned for an expense account.
 * Branches beside the path are not recomputed. The tests compare formatted sums, raw bytes where
 * the sign of zero matters, and the speaker's ticks, which count the levels climbed.
 */
#include "accounts/account_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "accounts/sum_format.h"
#include "platform/machine.h"
#include "support/account_tree_builder.h"
#include "support/fresh_start.h"

namespace accounts {
namespace {

using testing::AccountTreeBuilder;
using tree::AccountNode;

using platform::machine;

class AccountSums : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::freshStart(core::Program::saldoma); }

    std::vector<platform::Tone> tones() {
        return machine().speaker().tones(machine().clock().nowMs());
    }

    AccountTreeBuilder nodes;
};

TEST_F(AccountSums, AnAccountHoldsWhatLiesBelowIt) {
    struct Case {
        const char* name;
        // Builds the tree, enters its nodes (updateSums on each, as the form does) and returns
        // the account to look at.
        std::function<AccountNode*(AccountTreeBuilder&)> build;
        const char* expected;
    };
    // The braced list at each call is evaluated in full, left to right, before this runs, so the
    // nodes are already linked when the first one is updated.
    auto enterAll = [](std::vector<AccountNode*> entered) {
        for (AccountNode* node : entered) updateSums(node);
    };
    const Case cases[] = {
        {"income account with receipts of 10.00 and 5.50",
         [&](AccountTreeBuilder& b) {
             AccountNode* account = b.income(nullptr, "SALES");
             enterAll({b.add(account, "R1", 1, 10.00), b.add(account, "R2", 2, 5.50)});
             return account;
         },
         "     15.50"},
        {"expense account with the same receipts",
         [&](AccountTreeBuilder& b) {
             AccountNode* account = b.expense(nullptr, "FOOD");
             enterAll({b.add(account, "R1", 1, 10.00), b.add(account, "R2", 2, 5.50)});
             return account;
         },
         "    -15.50"},
        {"income 100.00 beside expense 30.00 under an income account",
         [&](AccountTreeBuilder& b) {
             AccountNode* account = b.income(nullptr, "HOME");
             AccountNode* salary = b.income(account, "SALARY");
             AccountNode* rent = b.expense(account, "RENT");
             // SALARY becomes 100.00 and RENT -30.00, so HOME adds them to 70.00 with no further
             // regard to their kind.
             enterAll({b.add(salary, "R1", 1, 100.00), b.add(rent, "R2", 2, 30.00)});
             return account;
         },
         "     70.00"},
        {"the same under an expense account",
         [&](AccountTreeBuilder& b) {
             // An expense account turns the sign of its children's total, whatever that sign is:
             // 100.00 - 30.00 = 70.00 becomes -70.00.
             AccountNode* account = b.expense(nullptr, "HOME");
             AccountNode* salary = b.income(account, "SALARY");
             AccountNode* rent = b.expense(account, "RENT");
             enterAll({b.add(salary, "R1", 1, 100.00), b.add(rent, "R2", 2, 30.00)});
             return account;
         },
         "    -70.00"},
        {"an account whose only children are accounts without children",
         [&](AccountTreeBuilder& b) {
             AccountNode* account = b.income(nullptr, "HOME");
             // Stale sums, as typed for them, count for nothing.
             AccountNode* first = b.add(account, "EMPTY1", tree::incomeAccountMark, 12.00);
             AccountNode* second = b.add(account, "EMPTY2", tree::expenseAccountMark, 3.00);
             enterAll({first, second});
             return account;
         },
         "      0.00"},
        {"an account replaces a sum typed for it by its children's total",
         [&](AccountTreeBuilder& b) {
             AccountNode* account = b.add(nullptr, "HOME", tree::incomeAccountMark, 999.00);
             b.add(account, "R1", 1, 2.25);
             enterAll({account});
             return account;
         },
         "      2.25"},
        {"a root account without children holds 0",
         [&](AccountTreeBuilder& b) {
             AccountNode* account = b.add(nullptr, "HOME", tree::expenseAccountMark, 999.00);
             enterAll({account});
             return account;
         },
         "      0.00"},
        {"an entry keeps the amount typed for it",
         [&](AccountTreeBuilder& b) {
             AccountNode* account = b.income(nullptr, "HOME");
             AccountNode* entry = b.add(account, "R1", 1, 4.75);
             enterAll({entry});
             return entry;
         },
         "      4.75"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A builder for each case keeps the trees apart. The tones of earlier cases pile up on the
        // machine, but nothing here reads them.
        AccountTreeBuilder builder;
        EXPECT_EQ(formatSum(test.build(builder)->sum), test.expected);
    }
}

TEST_F(AccountSums, AnExpenseAccountWhoseChildrenCancelOutHoldsPlainZero) {
    AccountNode* account = nodes.expense(nullptr, "FOOD");
    nodes.add(account, "R1", 1, 10.00);
    updateSums(nodes.add(account, "R2", 2, -10.00));
    // Six zero bytes: a zero with the sign bit set would be a -0 in the file.
    EXPECT_EQ(account->sum.bytes, tree::Real48{}.bytes);
}

// HOME(FOOD(BREAD) CAR(FUEL)), with a stale sum on CAR that must stay as it is.
TEST_F(AccountSums, ChangingAReceiptUpdatesTheAccountsAboveItAndNoneBeside) {
    AccountNode* home = nodes.income(nullptr, "HOME");
    AccountNode* food = nodes.expense(home, "FOOD");
    AccountNode* bread = nodes.add(food, "BREAD", 1, 5.50);
    AccountNode* car = nodes.add(home, "CAR", tree::expenseAccountMark, -40.00);
    AccountNode* fuel = nodes.add(car, "FUEL", 2, 60.00);
    bread->sum = testing::real48(7.25);

    updateSums(bread);

    EXPECT_EQ(formatSum(food->sum), "     -7.25");
    // -7.25 from FOOD and the stored -40.00 of CAR. Had CAR been recomputed from FUEL, it would
    // hold -60.00 and HOME -67.25.
    EXPECT_EQ(formatSum(home->sum), "    -47.25");
    EXPECT_EQ(formatSum(car->sum), "    -40.00");
    EXPECT_EQ(formatSum(fuel->sum), "     60.00");
    // One tick for each level climbed: FOOD, then HOME.
    std::vector<platform::Tone> played = tones();
    ASSERT_EQ(played.size(), 2u);
    for (const platform::Tone& tone : played) {
        EXPECT_EQ(tone.frequencyHz, 200);
        EXPECT_EQ(tone.lengthMs, 30u);
    }
}

TEST_F(AccountSums, UpdatingAnAccountGoesDownItsFirstChildrenBeforeClimbing) {
    AccountNode* home = nodes.income(nullptr, "HOME");
    AccountNode* food = nodes.add(home, "FOOD", tree::incomeAccountMark, 0.00);
    AccountNode* shop = nodes.add(food, "SHOP", tree::incomeAccountMark, 0.00);
    nodes.add(shop, "BREAD", 1, 3.00);
    nodes.add(food, "MILK", 2, 1.00);

    updateSums(home);

    EXPECT_EQ(formatSum(shop->sum), "      3.00");
    EXPECT_EQ(formatSum(food->sum), "      4.00");
    EXPECT_EQ(formatSum(home->sum), "      4.00");
}

TEST_F(AccountSums, TotalsNearABillionStayExactToTheCent) {
    // 100000 receipts of 9999.99 and one of 0.01: each addition rounded to a real48 would
    // be off by up to a thousandth near the end, and the errors add up over the receipts.
    AccountNode* account = nodes.income(nullptr, "SALES");
    AccountNode* last = nullptr;
    for (int receipt = 1; receipt <= 100000; ++receipt)
        last = nodes.add(account, "R", static_cast<std::int16_t>(receipt % 30000 + 1), 9999.99);
    nodes.add(account, "CENT", 1, 0.01);
    // One update is enough, since the account's total takes in all its children, including CENT,
    // which was added after this node. Updating every receipt would add up the whole row 100,000
    // times.
    updateSums(last);

    EXPECT_EQ(formatSum(account->sum), "999999000.01");
    // A real48 has 40 significant bits, which near a billion leaves steps of about a thousandth.
    // The stored total can therefore miss the exact cent by a little, and rounding to whole cents
    // allows for that.
    EXPECT_EQ(std::llround(tree::toDouble(account->sum) * 100), 99999900001LL);

    AccountNode* expenses = nodes.expense(nullptr, "COSTS");
    // The finished account is hung under a second one by hand, and both links are needed: the
    // climb follows parent, while the total is gathered from firstChild onwards.
    expenses->firstChild = account;
    account->parent = expenses;
    updateSums(account);
    EXPECT_EQ(formatSum(expenses->sum), "-999999000.01");
}

// The two amounts add up to 3.4e38, which a double holds easily but a real48, ending near 1.7e38,
// does not. The limit therefore has to be applied when the total is stored.
TEST_F(AccountSums, ATotalBeyondTheLargestRealIsHeldAtTheLargest) {
    AccountNode* account = nodes.income(nullptr, "HUGE");
    const double nearLargest = 1.7e38;
    nodes.add(account, "R1", 1, nearLargest);
    updateSums(nodes.add(account, "R2", 2, nearLargest));
    EXPECT_GE(tree::toDouble(account->sum), nearLargest);
    EXPECT_TRUE(std::isfinite(tree::toDouble(account->sum)));
}

// With no node there is no level to climb, so the absence of ticks shows that the call returned
// without doing any work.
TEST_F(AccountSums, NothingHappensWithoutANode) {
    updateSums(nullptr);
    EXPECT_TRUE(tones().empty());
}

}  // namespace
}  // namespace accounts
