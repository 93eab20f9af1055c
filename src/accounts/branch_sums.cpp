/*
 * Repairs the stored sums after a branch was moved, removed or grafted. A change to one place
 * needs only the climb of updateSums; a grafted branch is first recomputed as a whole, because
 * that climb trusts the sums beside its path.
 */
#include "accounts/branch_sums.h"

#include <vector>

#include "accounts/account_sums.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts {

void sumsAfterMove(tree::AccountNode& moved, tree::AccountNode& oldParent,
                   tree::AccountNode& target) {
    if (moved.receiptNumber == tree::expenseAccountMark &&
        target.receiptNumber == tree::expenseAccountMark)
        moved.receiptNumber = tree::incomeAccountMark;
    // updateSums clears a childless node only if it is an account; this clears the old parent
    // whatever its number.
    if (!oldParent.firstChild) oldParent.sum = tree::Real48{};
    updateSums(&oldParent);
    updateSums(&target);
}

void sumsAfterRemoval(tree::AccountNode& removed, tree::AccountNode& oldParent) {
    removed.sum = tree::Real48{};
    updateSums(&oldParent);
}

void sumsAfterGraft(tree::AccountNode& branch) {
    // Must precede the climb, which adds up the branch's sums as stored.
    recomputeBranchSums(branch);
    updateSums(&branch);
}

void recomputeBranchSums(tree::AccountNode& root) {
    std::vector<tree::AccountNode*> preorder;
    tree::forEachPreorder(&root, [&](tree::AccountNode& node) { preorder.push_back(&node); });
    // Backwards through the preorder every node comes after all of its descendants.
    for (auto node = preorder.rbegin(); node != preorder.rend(); ++node) {
        // Children 10.00 and 5.00 give an expense account -15.00.
        if ((*node)->firstChild)
            (*node)->sum = accountTotal(**node);
        else if (isAccount(**node))
            (*node)->sum = tree::Real48{};
    }
}

}  // namespace accounts
