#pragma once
// Plain-text journals as hledger and ledger share them: transactions with their postings,
// comments, and the directives account, commodity, decimal-mark, include and tag. Balance
// assertions and periodic and automated transactions are read and passed over.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/journal_amounts.h"

namespace exchange {

// Where a line of the journal is: an index into JournalBook::files and a line number from 1.
struct JournalPlace {
    std::size_t file = 0;
    std::size_t line = 0;
};

// A run of entries of one of the book's lists.
struct JournalSpan {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// The texts are views into the book's own copy of the files.
struct JournalPosting {
    std::string_view account;
    std::optional<RawAmount> amount;  // none when the posting leaves it out
    long long cents = 0;              // once the amounts are worked out
    JournalSpan comments;
    JournalPlace place;
};

struct JournalTransaction {
    int year = 0, month = 0, day = 0;
    std::string_view code;  // what stood in parentheses, empty when nothing did
    std::string_view description;
    JournalSpan comments;  // of the transaction, not of one posting
    JournalSpan postings;
    JournalPlace place;
};

struct JournalAccount {
    std::string_view name;
    JournalSpan comments;  // the directive's own and those indented below it
    JournalPlace place;
};

struct JournalCommodity {
    std::string_view symbol;
    char decimalMark = 0;  // 0 when the directive shows none
};

struct JournalBook {
    std::deque<std::string> texts;   // the bytes of the files, which every view points into
    std::vector<std::string> files;  // as the messages name them: the journal, then its includes
    std::vector<std::string> paths;  // the same files as paths to compare with an output
    std::vector<std::string_view> comments;  // every comment's text, in the order of the files
    std::vector<JournalPosting> postings;
    std::vector<JournalAccount> accounts;
    std::vector<JournalCommodity> commodities;
    std::vector<JournalTransaction> transactions;
    char decimalMark = 0;  // of a decimal-mark directive; 0 when there is none
    std::size_t assertions = 0;
    std::size_t periodicTransactions = 0;
    std::size_t automatedTransactions = 0;

    std::span<const std::string_view> commentsOf(JournalSpan span) const {
        return {comments.data() + span.first, span.count};
    }
    std::span<JournalPosting> postingsOf(const JournalTransaction& transaction) {
        return {postings.data() + transaction.postings.first, transaction.postings.count};
    }
    std::span<const JournalPosting> postingsOf(const JournalTransaction& transaction) const {
        return {postings.data() + transaction.postings.first, transaction.postings.count};
    }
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
