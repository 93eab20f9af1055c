/*
 * Runs the link edits on a seven-node tree and compares the outcome as one line of text. That text
 * follows only the first-child and next-sibling links, so findLinkFault() is asked as well for
 * faults it cannot show. Cutting and re-rooting also change nodes remembered in the global state,
 * so those tests fill the remembered places first and read them back after the edit.
 */
#include "tree/branch_edits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/account_tree_builder.h"
#include "support/link_invariants.h"
#include "support/tree_shape.h"
#include "tree/nodes.h"

namespace tree {
namespace {

using testing::shape;

// ROOT(A(A1(A1A), A2, A3), B), linked by hand, the root made the tree's root.
struct SmallTree {
    // The members are initialised before this body runs, so the nodes already exist here. The root
    // is stored after the reset, so that it goes into the fresh state.
    SmallTree() {
        core::resetState(core::Program::saldoma);
        core::state().accounts.treeRoot = root;
    }

    // Must stay above the node pointers: members are initialised in declaration order, and their
    // initialisers call it.
    accounts::testing::AccountTreeBuilder nodes;
    AccountNode* root = nodes.income(nullptr, "ROOT");
    AccountNode* a = nodes.income(root, "A");
    AccountNode* a1 = nodes.income(a, "A1");
    AccountNode* a1a = nodes.income(a1, "A1A");
    AccountNode* a2 = nodes.income(a, "A2");
    AccountNode* a3 = nodes.income(a, "A3");
    AccountNode* b = nodes.income(root, "B");
};

core::TreeLinks<AccountNode>& links() {
    return core::state().accounts;
}

class BranchEdits : public ::testing::Test, public SmallTree {};

TEST(Unlinking, TakesANodeOutOfEachPlaceInItsList) {
    struct Case {
        const char* what;
        // Picks the node by function because the tree it belongs to is built only inside the loop,
        // anew for each case.
        std::function<AccountNode*(SmallTree&)> node;
        const char* left;
    };
    const Case cases[] = {
        {"an only child", [](SmallTree& t) { return t.a1a; }, "ROOT(A(A1 A2 A3) B)"},
        {"the first of three", [](SmallTree& t) { return t.a1; }, "ROOT(A(A2 A3) B)"},
        {"between two", [](SmallTree& t) { return t.a2; }, "ROOT(A(A1(A1A) A3) B)"},
        {"the last of three", [](SmallTree& t) { return t.a3; }, "ROOT(A(A1(A1A) A2) B)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SmallTree tree;
        AccountNode* node = test.node(tree);
        unlinkFromSiblings(*node);
        EXPECT_EQ(shape(*tree.root), test.left);
        EXPECT_EQ(findLinkFault(tree.root), "");
        EXPECT_EQ(findLinkFault(node), "") << "the branch is a tree of its own";
    }
}

TEST_F(BranchEdits, AMoveHangsTheBranchFirstUnderItsTarget) {
    EXPECT_TRUE(moveBranch(*a1, *b));
    EXPECT_EQ(shape(*root), "ROOT(A(A2 A3) B(A1(A1A)))");
    // A3 lands before A1, which was already under B: a move puts the newcomer in front of the
    // target's children.
    EXPECT_TRUE(moveBranch(*a3, *b));
    EXPECT_EQ(shape(*root), "ROOT(A(A2) B(A3 A1(A1A)))");
    EXPECT_EQ(findLinkFault(root), "");
}

// The three targets are a grandchild, the node itself and a child of the root. The unchanged shape
// shows that a refusal leaves the links alone.
TEST_F(BranchEdits, AMoveIntoTheBranchItselfIsRefused) {
    EXPECT_FALSE(moveBranch(*a, *a1a));
    EXPECT_FALSE(moveBranch(*a, *a));
    EXPECT_FALSE(moveBranch(*root, *b));
    EXPECT_EQ(shape(*root), "ROOT(A(A1(A1A) A2 A3) B)");
    EXPECT_EQ(findLinkFault(root), "");
}

TEST_F(BranchEdits, ACutMovesWhatWasRememberedInTheBranchToItsParent) {
    AccountNode* workRecord = nodes.income(nullptr, "WORK");
    links().currentNode = a1a;
    links().lastViewNode = a1;
    links().cursorNode = a2;
    links().chosenParent = workRecord;
    links().graftRoot = a1;
    // Of these four only A1A lies in the cut branch, so only the first slot changes, to A. The
    // empty slot stays empty.
    links().bookmark = {a1a, b, nullptr, a};
    cutBranch(*a1);
    EXPECT_EQ(shape(*root), "ROOT(A(A2 A3) B)");
    EXPECT_EQ(links().currentNode, a);
    EXPECT_EQ(links().lastViewNode, a);
    EXPECT_EQ(links().graftRoot, a);
    EXPECT_EQ(links().cursorNode, a2);
    EXPECT_EQ(links().chosenParent, workRecord) << "a work record lies in no branch";
    EXPECT_EQ(links().bookmark, (std::array<AccountNode*, 4>{a, b, nullptr, a}));
    // The cut branch cannot be reached from the tree, nor climb back into it.
    EXPECT_EQ(a1->parent, nullptr);
    // A1A still hangs under A1, so the climb from it ends there, at the cut branch's top.
    EXPECT_EQ(&topOf(*a1a), a1);
}

TEST_F(BranchEdits, MakingARootDropsTheGenerationsAboveAndTheSiblings) {
    links().currentNode = b;
    links().lastViewNode = a1a;
    // ROOT is above the new root and A2 is its sibling, so both slots become A1; the slot already
    // holding A1 and the empty one keep their values.
    links().bookmark = {root, a2, a1, nullptr};
    makeRoot(*a1);
    EXPECT_EQ(links().treeRoot, a1);
    EXPECT_EQ(shape(*a1), "A1(A1A)");
    EXPECT_EQ(findLinkFault(a1), "");
    EXPECT_EQ(links().currentNode, a1);
    EXPECT_EQ(links().lastViewNode, a1a) << "inside the new root's branch it stays";
    EXPECT_EQ(links().bookmark, (std::array<AccountNode*, 4>{a1, a1, a1, nullptr}));
    EXPECT_EQ(shape(*root), "ROOT(A(A2 A3) B)") << "what was cut off holds together";
}

// With the root itself chosen nothing is cut off, so even a remembered node deep in the tree
// stays.
TEST_F(BranchEdits, TheRootMadeTheRootChangesNothing) {
    links().currentNode = a2;
    makeRoot(*root);
    EXPECT_EQ(links().treeRoot, root);
    EXPECT_EQ(links().currentNode, a2);
    EXPECT_EQ(shape(*root), "ROOT(A(A1(A1A) A2 A3) B)");
}

}  // namespace
}  // namespace tree
