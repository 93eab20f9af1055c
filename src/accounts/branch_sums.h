#pragma once
// saldoma's sums after the tree views reshaped the tree by whole branches. Each brings every
// sum the change touched to what a recomputation from the leaves gives.
namespace tree {
struct AccountNode;
}

namespace accounts {

// After the branch of `moved` went from under `oldParent` to the head of `target`'s children.
// An expense account moved under an expense account becomes an income account, since the
// account above makes the total negative itself; an old parent left without children holds 0;
// then the sums are brought up to date from the old parent and from the target.
void sumsAfterMove(tree::AccountNode& moved, tree::AccountNode& oldParent,
                   tree::AccountNode& target);

// After the branch of `removed` was cut off from under `oldParent`: the removed node holds 0,
// and the sums are brought up to date from the old parent.
void sumsAfterRemoval(tree::AccountNode& removed, tree::AccountNode& oldParent);

// After a branch read from another file was hung under an account of the tree: the branch's
// own sums are worked out again from its leaves, whatever the file held, then brought up to
// date from the branch up to the root.
void sumsAfterGraft(tree::AccountNode& branch);

// Every sum of the branch of `root` worked out from its leaves, children before their parents:
// an account without children holds 0, every node with children the total of its children
// (negative for an expense account), and an entry without children keeps its amount.
void recomputeBranchSums(tree::AccountNode& root);

}  // namespace accounts
