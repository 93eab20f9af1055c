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

// Transactions come in the order of their dates, receipts of one day in tree order. Each is
// dated by its receipt's day.month, or day.month.year (`defaultYear` when there is none), has
// the receipt number as its code and the title as its description, the explanation as a
// comment, and two postings: the amount to the account path of the receipt's account
// ("income:" or "expenses:" by the kind of the nearest account, then the titles from the root
// down, joined by ":"), negative for income and positive for expenses, and the opposite to
// "assets:cash". An account's balance in the journal is then its sum with the opposite sign,
// and "assets:cash" holds the root's sum.
JournalOutcome journalOfTree(const tree::AccountNode& root, int defaultYear);

// A title as one part of an account name: blanks at the ends dropped, a run of blanks inside
// made one blank (two blanks end an account name), ":" (which parts names) made "-".
std::string accountNamePart(const core::NameField& title);

}  // namespace exchange
