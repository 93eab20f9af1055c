#pragma once
// A plain-text journal as an account tree: an account for every income and expense account of
// the journal, nested by ":", and a receipt for every posting to one of them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exchange/journal_reader.h"
#include "tree/nodes.h"

namespace exchange {

struct JournalImportCounts {
    std::size_t transactions = 0;
    std::size_t receipts = 0;
    std::size_t accounts = 0;   // the root included
    std::size_t transfers = 0;  // transactions with no income or expense posting
    std::size_t otherCommodity = 0;
    std::size_t assertions = 0;
    std::size_t periodicTransactions = 0;
    std::size_t automatedTransactions = 0;
    std::size_t renumbered = 0;
    std::size_t textsCut = 0;  // titles and explanations longer than their fields
    std::optional<std::uint64_t>
        heapBytes;  // the --heap-size that opens it, when the default does not
};

struct JournalImportOptions {
    std::optional<std::string> rootTitle;  // by default the journal's name in capitals
    std::optional<std::string> commodity;  // the one taken when the journal has several
};

struct JournalTree {
    std::vector<tree::AccountNode> nodes;  // in preorder; empty when there is an error
    JournalImportCounts counts;
    std::string error;
};

// The tree of a journal read whole (see readJournalFile): works its amounts out first
// (balanceJournal). `journalName` gives the root's title when the options give none.
JournalTree treeOfJournal(JournalBook& book, const JournalImportOptions& options,
                          const std::string& journalName);

struct JournalImport {
    JournalImportCounts counts;
    std::string error;  // empty when the tree file was written
};

// The journal at `journalPath` as a tree file at `treePath`; nothing is written when the
// journal cannot be read whole.
JournalImport importJournalFile(const std::string& journalPath, const std::string& treePath,
                                const JournalImportOptions& options);

}  // namespace exchange
