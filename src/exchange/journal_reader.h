#pragma once
// Plain-text journals as hledger and ledger share them: transactions with their postings,
// comments, and the directives account, commodity, decimal-mark, include and tag. Balance
// assertions and periodic and automated transactions are read and passed over.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "exchange/journal_amounts.h"

namespace exchange {

// Where a line of the journal is: an index into JournalBook::files and a line number from 1.
struct JournalPlace {
    std::size_t file = 0;
    std::size_t line = 0;
};

struct JournalPosting {
    std::string account;
    std::optional<RawAmount> amount;  // none when the posting leaves it out
    long long cents = 0;              // once the amounts are worked out
    std::vector<std::string> comments;
    JournalPlace place;
};

struct JournalTransaction {
    int year = 0, month = 0, day = 0;
    std::string code;  // what stood in parentheses, empty when nothing did
    std::string description;
    std::vector<std::string> comments;  // of the transaction, not of one posting
    std::vector<JournalPosting> postings;
    JournalPlace place;
};

struct JournalAccount {
    std::string name;
    std::vector<std::string> comments;  // the directive's own and those indented below it
    JournalPlace place;
};

struct JournalCommodity {
    std::string symbol;
    char decimalMark = 0;  // 0 when the directive shows none
};

struct JournalBook {
    std::vector<std::string> files;  // as the messages name them: the journal, then its includes
    std::vector<std::string> paths;  // the same files as paths to compare with an output
    std::vector<JournalAccount> accounts;
    std::vector<JournalCommodity> commodities;
    std::vector<JournalTransaction> transactions;
    char decimalMark = 0;  // of a decimal-mark directive; 0 when there is none
    std::size_t assertions = 0;
    std::size_t periodicTransactions = 0;
    std::size_t automatedTransactions = 0;
};

struct JournalRead {
    std::optional<JournalBook> book;
    std::string error;  // "koti.journal:12: expected an amount after the account name"
};

// Reads the journal at `path` and the files it includes, which must lie in its directory or
// below it; amounts stay as they are written (see balanceJournal).
JournalRead readJournalFile(const std::string& path);

// The same for a journal's text, named `name` in messages; an include is read from the
// directory `directory`.
JournalRead readJournalText(const std::string& name, std::string text,
                            const std::string& directory);

// Works out every amount in cents, with the journal's decimal mark (its directive, else the
// commodity's, else what its amounts show), fills in the amount a posting leaves out, and
// checks that each transaction balances in each commodity. Empty when all is well, else the
// error with its place.
std::string balanceJournal(JournalBook& book);

// "koti.journal:12"
std::string placeName(const JournalBook& book, const JournalPlace& place);

}  // namespace exchange
