#pragma once
// VIEW / ENTRY LIST: the entries, and on request the accounts, in ascending receipt-number
// order; optionally printed.
#include <vector>

namespace tree {
struct AccountNode;
}

namespace accounts {

// VIEW / ENTRY LIST: every receipt (and, when asked, every account) by its number. Sets
// printCopy for the length of the list when the user has it printed.
void entriesByNumber();

// The nodes of the list in its order: by ascending receipt number, those below -1 (expense
// accounts) and 0 (income accounts) first, nodes of equal number in preorder. Accounts only
// when `withAccounts`.
std::vector<const tree::AccountNode*> entriesInNumberOrder(const tree::AccountNode* root,
                                                           bool withAccounts);

}  // namespace accounts
