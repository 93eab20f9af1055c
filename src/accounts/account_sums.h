#pragma once
// Every account's sum is the total of what lies below it: an income account holds the total of
// its children, an expense account the same amount made negative, and an entry the amount typed
// for it. Totals are added in whole cents, so the addition itself loses no cent; the real48 a
// total is stored in keeps it exact to the cent up to about 10^10.
#include "tree/nodes.h"

namespace accounts {

// Accounts are the nodes marked income (0) or expense (-1); every other node is an entry.
inline bool isAccount(const tree::AccountNode& node) {
    return node.receiptNumber == tree::incomeAccountMark ||
           node.receiptNumber == tree::expenseAccountMark;
}

// The total of the children's sums as they are stored, rounded to cents; zero without children.
tree::Real48 childrenTotal(const tree::AccountNode& parent);

// What an account holds: the total of its children, made negative for an expense account (a
// zero total stays zero).
tree::Real48 accountTotal(const tree::AccountNode& account);

enum class LevelTicks { silent, sound };

// Recomputes the sum of every account above `node`, from its parent up to the root, each from
// its children as they are stored; with a 200 Hz tick for each level when asked.
void recomputeSumsAbove(tree::AccountNode& node, LevelTicks ticks);

// Brings the sums up to date after `node` was entered or changed: goes down the first-child
// chain to a leaf, makes that leaf's sum 0 when it is an account, then recomputes each parent
// from its children up to the root, with a 200 Hz tick for each level. Sums beside that chain
// are taken as they are stored. Does nothing for nullptr.
// Pre: the parent links on the way up hold.
void updateSums(tree::AccountNode* node);

}  // namespace accounts
