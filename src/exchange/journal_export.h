#pragma once
// An account tree as a plain-text journal of the kind that command-line accounting tools read:
// every receipt one transaction between its account and "assets:cash".
#include <cstddef>
#include <optional>
#include <string>

#include "tree/nodes.h"

namespace exchange {

struct Journal {
    std::string text;
    std::size_t transactions = 0;
    std::string cash;  // what "assets:cash" holds in the end, with two decimals
};

struct JournalOutcome {
    std::optional<Journal> journal;
    std::string error;  // why there is none: a receipt whose date cannot be read
};

// The journal declares every account of the tree first, in preorder, with its type (Revenue or
// Expense) and as tags its title when the name had to change it, its date and its explanation;
// then "assets:cash" (Asset). Transactions come in the order of their dates, receipts of one day in
// tree order. Each is dated by its receipt's day.month, or day.month.year (`defaultYear` when there
// is none), has the receipt number as its code and the title as its description, the explanation as
// a comment (and the title as a "title:" tag when it holds a ";"), and two postings: the amount to
// the account path of the receipt's account
// ("income:" or "expenses:" by the kind of the nearest account, then the titles from the root
// down, joined by ":"), negative for income and positive for expenses, and the opposite to
// "assets:cash". An account's balance in the journal is then its sum with the opposite sign,
// and "assets:cash" holds the root's sum.
JournalOutcome journalOfTree(const tree::AccountNode& root, int defaultYear);

}  // namespace exchange
