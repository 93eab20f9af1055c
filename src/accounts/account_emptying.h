#pragma once
// Emptying the accounts for a new period: every sum becomes 0 and the entries leave the tree,
// while the accounts stay. The nodes taken out are not freed; they return with the whole tree.
namespace tree {
struct AccountNode;
}

namespace accounts {

// saldoma's key "X" in the nine-branch view: two questions on the graphics screen, each read as
// a typed line whose first character must be Y or y, then the whole tree emptied. Does not set
// treeChanged: the emptied tree reaches the file only when the user saves it.
void emptyAccountsCommand();

// Empties the branch of `node`: every node left in it holds 0, and every entry (a receipt
// number above 0) is taken out of its account's child list with its own branch, the accounts
// keeping their order. What the program remembered in a branch taken out becomes the account
// that held it.
void emptyAccounts(tree::AccountNode& node);

}  // namespace accounts
