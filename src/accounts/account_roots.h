#pragma once
// The two ways saldoma makes a root: the main account of a new tree, and a new root account
// put above the present root.
namespace tree {
struct AccountNode;
}

namespace accounts {

// FILE / NEW: asks for the main account's title and explanation; false when no title was given.
bool makeAccountRoot();

// EDIT / ADD NEW ROOT.
void addAccountRootAbove();

// Looks in the subtree of `start` for a node titled like `newRoot`; when there is one, says so
// and sets nameFound.
void findDuplicateTitle(const tree::AccountNode& newRoot, tree::AccountNode* start);

}  // namespace accounts
