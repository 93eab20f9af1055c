#pragma once
// One input of the journal fuzz target, checked: the bytes are read as a journal whatever they
// hold (an include finds no file). The import either fails with one line that names the
// journal, or gives a sound tree: every link invariant, every sum what the leaves give, as many
// receipts as counted, each with a number of 1 to 32767, and the same receipts and root sum
// when the tree is exported as a journal and imported again (unless two of its accounts have
// one account name).
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/account_sums.h"
#include "exchange/account_paths.h"
#include "exchange/journal_export.h"
#include "exchange/journal_import.h"
#include "exchange/outside_text.h"
#include "support/link_invariants.h"
#include "support/sum_invariant.h"
#include "tree/tree_walk.h"

namespace exchange::testing {

inline JournalTree treeOfJournalText(std::string_view bytes, const JournalImportOptions& options) {
    JournalRead read = readJournalText("fuzz.journal", std::string(bytes), "/nonexistent");
    if (!read.book) {
        JournalTree failed;
        failed.error = read.error;
        return failed;
    }
    return treeOfJournal(*read.book, options, "fuzz.journal");
}

// A journal names an account by its kind and the titles above it, so a tree comes back as it
// was only when no two accounts have one name, and no account of the other kind than the
// account it lies in has a namesake of that account of its own kind (whom the name would
// put it under).
inline bool accountNamesAreDistinct(const tree::AccountNode& root) {
    AccountPaths paths;
    std::set<std::string> names;
    std::vector<std::string> crossing;  // for each account below one of the other kind
    bool distinct = true;
    tree::walkPreorderWithDepthUntil(&root, [&](const tree::AccountNode& node, int depth) {
        paths.enter(node, static_cast<std::size_t>(depth));
        if (!accounts::isAccount(node)) return false;
        const std::string& name = paths.account();
        distinct = names.insert(name).second;
        if (node.parent && node.parent->receiptNumber != node.receiptNumber)
            crossing.push_back(name.substr(0, name.rfind(':')));
        return !distinct;
    });
    for (const std::string& above : crossing)
        if (names.count(above)) return false;
    return distinct;
}

inline std::string checkJournalTree(JournalTree& made) {
    tree::AccountNode* root = &made.nodes.front();
    std::vector<const tree::AccountNode*> preorder;
    if (std::string fault = tree::findLinkFault<tree::AccountNode>(root, preorder); !fault.empty())
        return fault;
    if (preorder.size() != made.nodes.size()) return "nodes are missing from the tree";
    if (std::string fault = accounts::testing::sumFault(root); !fault.empty()) return fault;
    std::size_t receipts = 0;
    for (const tree::AccountNode* node : preorder) {
        if (accounts::isAccount(*node)) continue;
        ++receipts;
        if (node->receiptNumber < 1) return "a receipt without a number of 1 to 32767";
    }
    if (receipts != made.counts.receipts) return "the count of receipts is wrong";
    if (!accountNamesAreDistinct(*root)) return {};
    auto journal = journalOfTree(*root, 2024);
    if (!journal.journal) return "the tree does not export: " + journal.error;
    const std::string title = glyphsAsUtf8(withoutOuterBlanks(core::nameFieldView(root->title)));
    JournalTree again = treeOfJournalText(journal.journal->text, {title, std::nullopt});
    if (!again.error.empty()) return "the export does not import: " + again.error;
    if (again.counts.receipts != receipts) return "the export comes back with other receipts";
    if (std::llround(tree::toDouble(again.nodes.front().sum) * 100) !=
        std::llround(tree::toDouble(root->sum) * 100))
        return "the export comes back with another sum";
    return {};
}

// The fault found with this input, or an empty string.
inline std::string checkJournalInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    JournalTree made = treeOfJournalText(bytes, {});
    if (!made.error.empty()) {
        if (made.error.find('\n') != std::string::npos) return "an error of two lines";
        if (!made.nodes.empty()) return "an error with a tree";
        return {};
    }
    if (made.nodes.empty()) return "neither a tree nor an error";
    return checkJournalTree(made);
}

}  // namespace exchange::testing
