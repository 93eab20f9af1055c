#include "accounts/account_emptying.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounts/branch_sums.h"
#include "support/account_tree_builder.h"
#include "support/fresh_start.h"
#include "support/link_invariants.h"
#include "support/sum_invariant.h"
#include "support/tree_shape.h"

namespace accounts {
namespace {

using testing::AccountTreeBuilder;
using testing::sumFault;
using tree::AccountNode;
using tree::testing::shape;

core::TreeLinks<AccountNode>& links() {
    return core::state().accounts;
}

TEST(EmptyAccounts, KeepsEveryAccountAndTakesEveryEntryOut) {
    // One tree and the shape expected of it afterwards.
    struct Case {
        const char* what;
        // Builds the tree under ROOT.
        std::function<void(AccountTreeBuilder&, AccountNode*)> build;
        // Children stand in parentheses after their parent, parted by blanks. A title may hold a
        // blank itself: KEPT ALSO KEPT is two accounts.
        const char* left;
    };
    const Case cases[] = {
        {"an account with three receipts",
         [](AccountTreeBuilder& b, AccountNode* root) {
             AccountNode* food = b.expense(root, "FOOD");
             for (std::int16_t number = 1; number <= 3; ++number)
                 b.add(food, "R", number, 2.0 * number);
         },
         "ROOT(FOOD)"},
        {"two sub-accounts with receipts",
         [](AccountTreeBuilder& b, AccountNode* root) {
             AccountNode* costs = b.expense(root, "COSTS");
             b.add(b.expense(costs, "CAR"), "FUEL", 1, 20.0);
             b.add(b.income(costs, "REFUNDS"), "BACK", 2, 5.0);
         },
         "ROOT(COSTS(CAR REFUNDS))"},
        {"receipts before and between sub-accounts",
         [](AccountTreeBuilder& b, AccountNode* root) {
             // Removing FIRST moves the head of the child list, and removing MIDDLE must join KEPT
             // to ALSO KEPT.
             b.add(root, "FIRST", 1, 1.0);
             b.expense(root, "KEPT");
             b.add(root, "MIDDLE", 2, 1.0);
             b.income(root, "ALSO KEPT");
         },
         "ROOT(KEPT ALSO KEPT)"},
        {"a sub-account before receipts",
         [](AccountTreeBuilder& b, AccountNode* root) {
             b.income(root, "KEPT");
             b.add(root, "LAST", 1, 1.0);
         },
         "ROOT(KEPT)"},
        {"a receipt with a branch of its own goes with it",
         [](AccountTreeBuilder& b, AccountNode* root) {
             // BELOW hangs under the receipt ODD, so both must go although BELOW is no direct
             // child of an account.
             b.add(b.add(root, "ODD", 1, 1.0), "BELOW", 2, 1.0);
         },
         "ROOT"},
        {"nodes of other negative numbers stay",
         [](AccountTreeBuilder& b, AccountNode* root) { b.add(root, "MINUS FIVE", -5, 4.0); },
         "ROOT(MINUS FIVE)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        testsupport::freshStart(core::Program::saldoma);
        AccountTreeBuilder nodes;
        AccountNode* root = nodes.income(nullptr, "ROOT");
        test.build(nodes, root);
        // Fills the accounts' sums from their entries, so that the zeros checked below come from
        // the emptying and not from the building.
        recomputeBranchSums(*root);
        links().treeRoot = root;
        emptyAccounts(*root);
        EXPECT_EQ(shape(*root), test.left);
        EXPECT_EQ(tree::findLinkFault(root), "");
        // The node of number -5 is covered too: it stays in the tree, but its 4.00 must become
        // zero.
        tree::forEachPreorder(root, [](const AccountNode& node) {
            EXPECT_TRUE(tree::isZero(node.sum)) << core::nameFieldText(node.title);
        });
        EXPECT_EQ(sumFault(root), "");
    }
}

TEST(EmptyAccounts, WhatWasRememberedInAnEntryBecomesItsAccount) {
    testsupport::freshStart(core::Program::saldoma);
    AccountTreeBuilder nodes;
    AccountNode* root = nodes.income(nullptr, "ROOT");
    AccountNode* food = nodes.expense(root, "FOOD");
    AccountNode* receipt = nodes.add(food, "RECEIPT", 1, 3.0);
    AccountNode* below = nodes.add(receipt, "BELOW", 2, 3.0);
    // This node stands outside the emptied tree, so a pointer to it must be left as it was.
    AccountNode* workRecord = nodes.income(nullptr, "WORK");
    links().treeRoot = root;
    links().currentNode = receipt;
    links().lastViewNode = below;
    links().cursorNode = food;
    links().chosenParent = workRecord;
    // The four slots cover an entry beneath another entry, a kept account, an empty slot and an
    // entry directly under an account. Both entries must turn into FOOD, the nearest account above
    // them; the other two stay.
    links().bookmark = {below, root, nullptr, receipt};
    emptyAccounts(*root);
    EXPECT_EQ(links().currentNode, food);
    EXPECT_EQ(links().lastViewNode, food);
    EXPECT_EQ(links().cursorNode, food);
    EXPECT_EQ(links().chosenParent, workRecord);
    EXPECT_EQ(links().bookmark, (std::array<AccountNode*, 4>{food, root, nullptr, food}));
}

TEST(EmptyAccounts, AChainOfAHundredThousandAccounts) {
    testsupport::freshStart(core::Program::saldoma);
    AccountTreeBuilder nodes;
    AccountNode* root = nodes.income(nullptr, "ROOT");
    AccountNode* last = root;
    // Each account becomes the parent of the next. A walk that called itself once per level would
    // need a hundred thousand nested calls here.
    for (int level = 0; level < 100'000; ++level) last = nodes.income(last, "LEVEL");
    AccountNode* receipt = nodes.add(last, "RECEIPT", 1, 1.0);
    links().treeRoot = root;
    links().currentNode = receipt;
    emptyAccounts(*root);
    EXPECT_EQ(last->firstChild, nullptr);
    // The remembered receipt sat at the very bottom, so its account is the last link of the chain
    // and not the root.
    EXPECT_EQ(links().currentNode, last);
}

}  // namespace
}  // namespace accounts
