#include "exchange/journal_import.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "accounts/account_sums.h"
#include "core/name_case.h"
#include "core/program_traits.h"
#include "exchange/account_paths.h"
#include "exchange/conversion_files.h"
#include "exchange/journal_reader.h"
#include "exchange/outside_text.h"
#include "platform/dos_files.h"
#include "platform/node_heap.h"
#include "shell/graphics_mode.h"
#include "tree/node_allocation.h"
#include "tree/partial_load.h"
#include "tree/tree_file.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

using tree::AccountNode;

// Which side of the books an account is on; only income and expenses become nodes.
enum class Side { income, expense, money };

std::string lowered(std::string_view text) {
    std::string low(text);
    for (char& character : low)
        if (character >= 'A' && character <= 'Z') character = static_cast<char>(character + 32);
    return low;
}

std::optional<Side> sideOfType(std::string_view type) {
    const std::string value = lowered(type);
    for (const char* income : {"r", "revenue", "revenues", "income"})
        if (value == income) return Side::income;
    for (const char* expense : {"x", "expense", "expenses"})
        if (value == expense) return Side::expense;
    for (const char* money : {"a", "asset", "assets", "l", "liability", "liabilities", "e",
                              "equity", "c", "cash", "v", "conversion"})
        if (value == money) return Side::money;
    return std::nullopt;
}

// The side that the first part of an account name gives it, as the tools' own defaults do.
std::optional<Side> sideOfTopName(std::string_view top) {
    const std::string value = lowered(top);
    for (const char* income : {"income", "incomes", "revenue", "revenues"})
        if (value == income) return Side::income;
    for (const char* expense : {"expense", "expenses"})
        if (value == expense) return Side::expense;
    return std::nullopt;
}

// The value of a tag of a comment ("type: Revenue", "note, type:X"): to a "," or the end.
std::optional<std::string> tagValue(std::string_view comment, std::string_view name) {
    for (std::size_t at = comment.find(name); at != std::string_view::npos;
         at = comment.find(name, at + 1)) {
        const bool wordStart =
            at == 0 || comment[at - 1] == ' ' || comment[at - 1] == ',' || comment[at - 1] == '\t';
        const std::size_t colon = at + name.size();
        if (!wordStart || colon >= comment.size() || comment[colon] != ':') continue;
        std::string_view value = comment.substr(colon + 1);
        value = withoutOuterSpace(value.substr(0, value.find(',')));
        return std::string(value);
    }
    return std::nullopt;
}

// A comment line that is one of the tags the export writes: its value, the rest of the line.
std::optional<std::string> wholeLineTag(std::string_view comment, std::string_view name) {
    if (comment.substr(0, name.size()) != name || comment.size() <= name.size() ||
        comment[name.size()] != ':')
        return std::nullopt;
    return std::string(withoutOuterSpace(comment.substr(name.size() + 1)));
}

std::vector<std::string> partsOf(const std::string& account) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t colon; (colon = account.find(':', start)) != std::string::npos;
         start = colon + 1)
        parts.push_back(account.substr(start, colon - start));
    parts.push_back(account.substr(start));
    return parts;
}

std::string joined(const std::vector<std::string>& parts, std::size_t count) {
    std::string name;
    for (std::size_t at = 0; at < count; ++at) name += (at ? ":" : "") + parts[at];
    return name;
}

// A declared account's tags: the type, and what the export keeps of an account's fields.
struct AccountTags {
    std::optional<Side> side;
    std::optional<std::string> title, date, explanation;
    std::string comment;  // the other comment lines, joined
};

AccountTags tagsOf(const JournalAccount& account) {
    AccountTags tags;
    for (const std::string& line : account.comments) {
        if (auto title = wholeLineTag(line, "title")) {
            tags.title = title;
        } else if (auto date = wholeLineTag(line, "date")) {
            tags.date = date;
        } else if (auto explanation = wholeLineTag(line, "explanation")) {
            tags.explanation = explanation;
        } else if (auto type = tagValue(line, "type")) {
            tags.side = sideOfType(*type);
        } else {
            tags.comment += (tags.comment.empty() ? "" : " ") + line;
        }
    }
    return tags;
}

long dayKey(int year, int month, int day) {
    return year * 10000L + month * 100L + day;
}

struct Item {
    AccountNode* node;
    Side side = Side::income;
    std::vector<Item*> accounts;  // in the order the journal names them
    std::vector<Item*> receipts;
    long day = 0;  // a receipt's date, and then the earliest date below an account
    bool receipt = false;
    bool dated = false;  // an account whose date a tag gave
    std::string code;    // a receipt's code as the journal wrote it
};

class TreeMaker {
  public:
    TreeMaker(const JournalBook& book, const JournalImportOptions& options,
              const std::string& journalPath, JournalImportCounts& counts)
        : book_(book), counts_(counts) {
        for (const JournalAccount& account : book.accounts)
            tags_.emplace(account.name, tagsOf(account));
        root_ = newItem(Side::income);
        std::string title = options.rootTitle ? *options.rootTitle
                                              : std::filesystem::path(journalPath).stem().string();
        std::string cp437 = fieldText(title, core::nameFieldLength);
        if (!options.rootTitle)
            for (char& character : cp437)
                character = static_cast<char>(
                    core::upperCasedNameCharacter(static_cast<std::uint8_t>(character)));
        root_->node->title = core::toNameField(cp437);
        rootPart_ = lowered(accountNamePart(root_->node->title));
    }

    std::string make(const std::optional<std::string>& commodity) {
        for (const JournalAccount& account : book_.accounts) {
            const Side side = sideOf(account.name);
            if (side != Side::money) accountFor(account.name, side);
        }
        for (const JournalTransaction& transaction : book_.transactions) {
            if (commodity && !inCommodity(transaction, *commodity)) {
                ++counts_.otherCommodity;
                continue;
            }
            std::size_t receipts = 0;
            for (const JournalPosting& posting : transaction.postings) {
                const Side side = sideOf(posting.account);
                if (side == Side::money) continue;
                if (std::llabs(posting.cents) > largestCents)
                    return placeName(book_, posting.place) +
                           ": the amount is too large for the tree's sums";
                addReceipt(transaction, posting, accountFor(posting.account, side));
                ++receipts;
            }
            if (receipts == 0) ++counts_.transfers;
        }
        number();
        link();
        return addSums();
    }

    // The nodes made, the root first; the maker is spent.
    std::deque<AccountNode> takeNodes() { return std::move(nodes_); }

  private:
    Item* newItem(Side side) {
        Item& item = items_.emplace_back();
        item.node = &nodes_.emplace_back();
        tree::clearAccountNodeToday(*item.node);
        item.side = side;
        item.node->receiptNumber =
            side == Side::expense ? tree::expenseAccountMark : tree::incomeAccountMark;
        return &item;
    }

    // UTF-8 as CP437, cut to the field's length (and counted when cut).
    std::string fieldText(const std::string& utf8, std::size_t length) {
        std::string text = toCp437ClosestLetters(utf8);
        if (text.size() > length) {
            text.resize(length);
            ++counts_.textsCut;
        }
        return text;
    }

    // An account's own declared type, else that of the nearest declared account above it,
    // else what its first part names.
    Side sideOf(const std::string& account) {
        const auto known = sides_.find(account);
        if (known != sides_.end()) return known->second;
        Side side = Side::money;
        std::string name = account;
        for (;;) {
            const auto tags = tags_.find(name);
            if (tags != tags_.end() && tags->second.side) {
                side = *tags->second.side;
                break;
            }
            const std::size_t colon = name.rfind(':');
            if (colon == std::string::npos) {
                side = sideOfTopName(name).value_or(Side::money);
                break;
            }
            name.resize(colon);
        }
        sides_.emplace(account, side);
        return side;
    }

    // The parts of a name that nest below the root: without "income" or "expenses" at its
    // start, and without the root's own title after it (in any case of the letters a to z).
    std::size_t partsAboveTheTree(const std::vector<std::string>& parts) {
        std::size_t dropped = 0;
        if (sideOfTopName(parts[0])) ++dropped;
        if (dropped < parts.size() && lowered(parts[dropped]) == rootPart_) ++dropped;
        return dropped;
    }

    Item* accountFor(const std::string& account, Side side) {
        const auto known = accountsByName_.find(account);
        if (known != accountsByName_.end()) return known->second;
        const std::vector<std::string> parts = partsOf(account);
        const std::size_t dropped = partsAboveTheTree(parts);
        Item* parent = root_;
        if (dropped == parts.size() && !rootTagged_) {
            rootTagged_ = true;
            applyTags(*root_, account);
        }
        const Side other = side == Side::income ? Side::expense : Side::income;
        std::string key;
        for (std::size_t at = dropped; at < parts.size(); ++at) {
            const core::NameField title =
                core::toNameField(fieldText(parts[at], core::nameFieldLength));
            key += (at > dropped ? ":" : "") + accountNamePart(title);
            const bool last = at + 1 == parts.size();
            auto found = accountsByKey_.find({side, key});
            if (found == accountsByKey_.end() && !last) found = accountsByKey_.find({other, key});
            if (found != accountsByKey_.end()) {
                parent = found->second;
                continue;
            }
            Item* item = newItem(side);
            item->node->title = title;
            applyTags(*item, joined(parts, at + 1));
            parent->accounts.push_back(item);
            accountsByKey_.emplace(std::make_pair(side, key), item);
            parent = item;
            ++counts_.accounts;
        }
        accountsByName_.emplace(account, parent);
        return parent;
    }

    void applyTags(Item& item, const std::string& name) {
        const auto found = tags_.find(name);
        if (found == tags_.end()) return;
        const AccountTags& tags = found->second;
        if (&item == root_ && tags.side && *tags.side == Side::expense) {
            item.side = Side::expense;
            item.node->receiptNumber = tree::expenseAccountMark;
        }
        if (tags.title) item.node->title = core::toNameField(fieldText(*tags.title, 30));
        if (tags.date) {
            item.node->date.set(fieldText(*tags.date, item.node->date.capacity));
            item.dated = true;
        }
        const std::string& explanation = tags.explanation ? *tags.explanation : tags.comment;
        item.node->explanation.set(fieldText(explanation, item.node->explanation.capacity));
    }

    bool inCommodity(const JournalTransaction& transaction, const std::string& commodity) {
        for (const JournalPosting& posting : transaction.postings)
            if (posting.amount && posting.amount->commodity != commodity) return false;
        return true;
    }

    void addReceipt(const JournalTransaction& transaction, const JournalPosting& posting,
                    Item* account) {
        Item* receipt = newItem(account->side);
        receipt->receipt = true;
        receipt->code = transaction.code;
        receipt->day = dayKey(transaction.year, transaction.month, transaction.day);
        AccountNode& node = *receipt->node;
        node.date.set(std::to_string(transaction.day) + "." + std::to_string(transaction.month) +
                      "." + std::to_string(transaction.year));
        std::optional<std::string> title;
        std::string comment;
        for (const std::string& line : transaction.comments) {
            if (auto tag = wholeLineTag(line, "title"))
                title = tag;
            else
                comment += (comment.empty() ? "" : " ") + line;
        }
        if (!title) {
            const std::size_t bar = transaction.description.find('|');
            title = std::string(
                withoutOuterSpace(std::string_view(transaction.description).substr(0, bar)));
        }
        node.title = core::toNameField(fieldText(*title, core::nameFieldLength));
        std::string own;
        for (const std::string& line : posting.comments) own += (own.empty() ? "" : " ") + line;
        node.explanation.set(fieldText(own.empty() ? comment : own, node.explanation.capacity));
        const long long cents = account->side == Side::expense ? posting.cents : -posting.cents;
        node.sum = tree::fromDouble(static_cast<double>(cents) / 100.0).value();
        account->receipts.push_back(receipt);
        ++counts_.receipts;
    }

    // Codes the receipt number field holds are kept, each once; the others take the next
    // free numbers, and once all are taken the numbers start again from 1.
    void number() {
        constexpr int largest = 32767;
        std::bitset<largest + 1> used;
        std::vector<Item*> renumber;
        for (Item& item : items_) {
            if (!item.receipt) continue;
            int value = 0;
            const bool digits = !item.code.empty() && item.code.size() <= 5 &&
                                item.code.find_first_not_of("0123456789") == std::string::npos;
            if (digits) value = std::stoi(item.code);
            if (digits && value >= 1 && value <= largest && !used[value]) {
                used[value] = true;
                item.node->receiptNumber = static_cast<std::int16_t>(value);
                continue;
            }
            if (!item.code.empty()) ++counts_.renumbered;
            renumber.push_back(&item);
        }
        int next = 1;
        for (Item* item : renumber) {
            if (used.count() == largest) used.reset();
            while (used[next]) next = next % largest + 1;
            used[next] = true;
            item->node->receiptNumber = static_cast<std::int16_t>(next);
        }
    }

    // Accounts first, in the order the journal names them, then the receipts newest first
    // (those of one day in journal order).
    void link() {
        for (Item& item : items_) {
            std::stable_sort(item.receipts.begin(), item.receipts.end(),
                             [](const Item* a, const Item* b) { return a->day > b->day; });
            std::vector<Item*> children = item.accounts;
            children.insert(children.end(), item.receipts.begin(), item.receipts.end());
            AccountNode* previous = nullptr;
            for (Item* child : children) {
                child->node->parent = item.node;
                child->node->prevSibling = previous;
                if (previous)
                    previous->nextSibling = child->node;
                else
                    item.node->firstChild = child->node;
                previous = child->node;
            }
        }
    }

    // From the leaves up: an item comes after the account it lies in. An account without a
    // date of its own takes the earliest date below it.
    std::string addSums() {
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
            if (item->receipt) continue;
            item->node->sum = accounts::accountTotal(*item->node);
            if (std::fabs(tree::toDouble(item->node->sum)) * 100.0 > largestCents)
                return "the sum of the account " +
                       glyphsAsUtf8(withoutOuterBlanks(core::nameFieldView(item->node->title))) +
                       " is too large for the tree's sums";
            for (const Item* child : item->accounts)
                if (child->day && (!item->day || child->day < item->day)) item->day = child->day;
            for (const Item* child : item->receipts)
                if (!item->day || child->day < item->day) item->day = child->day;
            if (!item->dated && item->day)
                item->node->date.set(std::to_string(item->day % 100) + "." +
                                     std::to_string(item->day / 100 % 100) + "." +
                                     std::to_string(item->day / 10000));
        }
        return {};
    }

    const JournalBook& book_;
    JournalImportCounts& counts_;
    std::deque<AccountNode> nodes_;  // a deque, so the links stay where they point
    std::deque<Item> items_;
    Item* root_ = nullptr;
    std::string rootPart_;  // the root's title as a part of an account name, in lower case
    bool rootTagged_ = false;
    std::map<std::string, AccountTags> tags_;
    std::map<std::string, Side> sides_;
    std::map<std::string, Item*> accountsByName_;
    std::map<std::pair<Side, std::string>, Item*> accountsByKey_;
};

// Nothing when the journal's amounts are in one commodity, or `chosen` picks one; else the
// error that names the second commodity and its place.
std::string secondCommodity(const JournalBook& book, const std::optional<std::string>& chosen) {
    if (chosen) return {};
    const std::string* first = nullptr;
    for (const JournalTransaction& transaction : book.transactions)
        for (const JournalPosting& posting : transaction.postings) {
            const std::string& commodity = posting.amount->commodity;
            if (!first) first = &commodity;
            if (commodity == *first) continue;
            auto named = [](const std::string& symbol) {
                return symbol.empty() ? std::string("amounts without a commodity")
                                      : withoutControls(symbol);
            };
            return placeName(book, posting.place) + ": a second commodity, " + named(commodity) +
                   ", after " + named(*first) + ": choose one with --commodity";
        }
    return {};
}

bool writesOverTheJournal(const JournalBook& book, const std::string& treePath) {
    for (const std::string& path : book.paths)
        if (sameFile(path, treePath)) return true;
    return false;
}

// The heap a program needs to open the tree whole, when the default is not enough.
std::optional<std::uint64_t> heapNeeded(std::size_t nodes) {
    const std::uint64_t atStart = shell::heapChargedAtStart(core::saldomaTraits);
    const std::uint64_t records = nodes * std::uint64_t{tree::accountRecordSize};
    if (atStart + records <= platform::NodeHeap::defaultCapacity) return std::nullopt;
    return tree::heapBytesForWhole(atStart, records);
}

}  // namespace

JournalTree treeOfJournal(JournalBook& book, const JournalImportOptions& options,
                          const std::string& journalName) {
    JournalTree made;
    made.error = balanceJournal(book);
    if (made.error.empty()) made.error = secondCommodity(book, options.commodity);
    if (!made.error.empty()) return made;
    JournalImportCounts& counts = made.counts;
    counts.transactions = book.transactions.size();
    counts.assertions = book.assertions;
    counts.periodicTransactions = book.periodicTransactions;
    counts.automatedTransactions = book.automatedTransactions;
    TreeMaker maker(book, options, journalName, counts);
    made.error = maker.make(options.commodity);
    if (!made.error.empty()) return made;
    ++counts.accounts;  // the root
    made.nodes = maker.takeNodes();
    counts.heapBytes = heapNeeded(made.nodes.size());
    return made;
}

JournalImport importJournalFile(const std::string& journalPath, const std::string& treePath,
                                const JournalImportOptions& options) {
    JournalImport imported;
    if (sameFile(journalPath, treePath)) {
        imported.error = treePath + " would replace the journal";
        return imported;
    }
    JournalRead read = readJournalFile(journalPath);
    if (!read.book) {
        imported.error = read.error;
        return imported;
    }
    if (writesOverTheJournal(*read.book, treePath)) {
        imported.error = treePath + " would replace a file the journal includes";
        return imported;
    }
    const JournalTree made = treeOfJournal(*read.book, options, journalPath);
    imported.counts = made.counts;
    imported.error = made.error;
    if (!imported.error.empty()) return imported;
    AccountNode blank{};
    tree::clearAccountNodeToday(blank);
    tree::TreeFileWriter<AccountNode> writer(platform::HostPath{treePath}, blank);
    tree::forEachPreorder(&made.nodes.front(),
                          [&writer](const AccountNode& node) { writer.add(node); });
    if (!writer.finish().saved)
        imported.error =
            "cannot write " + treePath + (writer.failure().empty() ? "" : ": " + writer.failure());
    return imported;
}

}  // namespace exchange
