#pragma once
// VIEW / ENTRY LIST: the entries, and on request the accounts, in ascending receipt-number
// order; optionally printed.
#include <vector>

namespace tree {
struct AccountNode;
}

namespace accounts {

void entriesByNumber();

// The nodes of the list in its order: by receipt number from -1 (expense accounts) and 0
// (income accounts) up to 1000, nodes of equal number in preorder; then the receipts numbered
// above 1000 or below -1 in the same order, so that none is missing. Accounts only when
// `withAccounts`.
std::vector<const tree::AccountNode*> entriesInNumberOrder(const tree::AccountNode* root,
                                                           bool withAccounts);

}  // namespace accounts
