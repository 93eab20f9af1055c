#include "exchange/journal_import.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <string_view>
#include <type_traits>
#include <unordered_map>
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
    std::optional<std::string_view> title, date, explanation;
    std::string comment;  // the other comment lines, joined
};

// A comment line that is one of the tags the export writes: its value, the rest of the line.
std::optional<std::string_view> wholeLineTag(std::string_view comment, std::string_view name) {
    if (comment.substr(0, name.size()) != name || comment.size() <= name.size() ||
        comment[name.size()] != ':')
        return std::nullopt;
    return withoutOuterSpace(comment.substr(name.size() + 1));
}

AccountTags tagsOf(const JournalBook& book, const JournalAccount& account) {
    AccountTags tags;
    for (std::string_view line : book.commentsOf(account.comments)) {
        if (auto title = wholeLineTag(line, "title")) {
            tags.title = title;
        } else if (auto date = wholeLineTag(line, "date")) {
            tags.date = date;
        } else if (auto explanation = wholeLineTag(line, "explanation")) {
            tags.explanation = explanation;
        } else if (auto type = tagValue(line, "type")) {
            tags.side = sideOfType(*type);
        } else {
            tags.comment += std::string(tags.comment.empty() ? "" : " ") + std::string(line);
        }
    }
    return tags;
}

long dayKey(int year, int month, int day) {
    return year * 10000L + month * 100L + day;
}

// "d.m.yyyy" of a day key, as the account form shows a date with its year.
template <typename Date>
void setDate(Date& date, long key) {
    char text[16];
    char* end = text + sizeof text;
    char* at = end;
    auto put = [&](long number, bool dotBefore) {
        do {
            *--at = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number > 0);
        if (dotBefore) *--at = '.';
    };
    put(key / 10000, true);
    put(key / 100 % 100, true);
    put(key % 100, false);
    date.set(std::string_view(at, static_cast<std::size_t>(end - at)));
}

// Comment lines joined by blanks; one line stays a view into the journal.
class JoinedText {
  public:
    void add(std::string_view line) {
        if (count_++ == 0) {
            first_ = line;
        } else {
            if (count_ == 2) joined_ = first_;
            joined_ += ' ';
            joined_ += line;
        }
    }
    std::string_view text() const { return count_ > 1 ? std::string_view(joined_) : first_; }

  private:
    std::size_t count_ = 0;
    std::string_view first_;
    std::string joined_;
};

struct Receipt {
    long day;
    AccountNode* node;
};

struct Account {
    AccountNode* node;
    Side side = Side::income;
    std::vector<Account*> accounts;  // in the order the journal names them
    std::vector<Receipt> receipts;
    long day = 0;        // the earliest date below it
    bool dated = false;  // its date came from a tag
};

// What a posting's account name leads to, worked out once for each name.
struct AccountOfName {
    Side side;
    Account* account;  // null for the money side
};

class TreeMaker {
  public:
    TreeMaker(const JournalBook& book, const JournalImportOptions& options,
              const std::string& journalPath, JournalImportCounts& counts)
        : book_(book), counts_(counts) {
        for (const JournalAccount& account : book.accounts)
            tags_.emplace(std::string(account.name), tagsOf(book, account));
        root_ = newAccount(Side::income);
        std::string title = options.rootTitle ? *options.rootTitle
                                              : std::filesystem::path(journalPath).stem().string();
        setField(root_->node->title, title);
        if (!options.rootTitle)
            for (std::uint8_t& character : root_->node->title)
                character = core::upperCasedNameCharacter(character);
        rootPart_ = lowered(accountNamePart(root_->node->title));
    }

    std::string make(const std::optional<std::string>& commodity) {
        for (const JournalAccount& account : book_.accounts) accountOfName(account.name);
        for (const JournalTransaction& transaction : book_.transactions) {
            if (commodity && !inCommodity(transaction, *commodity)) {
                ++counts_.otherCommodity;
                continue;
            }
            std::size_t receipts = 0;
            for (const JournalPosting& posting : book_.postingsOf(transaction)) {
                const AccountOfName named = accountOfName(posting.account);
                if (named.side == Side::money) continue;
                if (std::llabs(posting.cents) > largestCents)
                    return placeName(book_, posting.place) +
                           ": the amount is too large for the tree's sums";
                addReceipt(transaction, posting, *named.account);
                ++receipts;
            }
            if (receipts == 0) ++counts_.transfers;
        }
        number();
        dateAccounts();
        layOut();
        return addSums();
    }

    // The nodes in preorder, the root first; the maker is spent.
    std::vector<AccountNode> takeNodes() { return std::move(tree_); }

  private:
    Account* newAccount(Side side) {
        Account& account = accounts_.emplace_back();
        account.node = newNode();
        account.side = side;
        account.node->receiptNumber =
            side == Side::expense ? tree::expenseAccountMark : tree::incomeAccountMark;
        return &account;
    }

    AccountNode* newNode() {
        AccountNode& node = nodes_.emplace_back();
        node = blank_;
        return &node;
    }

    // UTF-8 as CP437, cut to the field's length (and counted when cut). Printable ASCII, as
    // most journals are, is the same in both.
    template <typename Field>
    void setField(Field& field, std::string_view utf8) {
        std::string converted;
        if (!isPrintableAscii(utf8)) utf8 = converted = toCp437ClosestLetters(utf8);
        constexpr bool isName = std::is_same_v<Field, core::NameField>;
        std::size_t capacity = 0;
        if constexpr (isName)
            capacity = core::nameFieldLength;
        else
            capacity = Field::capacity;
        if (utf8.size() > capacity) {
            utf8 = utf8.substr(0, capacity);
            ++counts_.textsCut;
        }
        if constexpr (isName)
            field = core::toNameField(utf8);
        else
            field.set(utf8);
    }

    // An account's own declared type, else that of the nearest declared account above it,
    // else what its first part names.
    Side sideOf(std::string_view account) const {
        std::string_view name = account;
        for (;;) {
            const auto tags = tags_.find(name);
            if (tags != tags_.end() && tags->second.side) return *tags->second.side;
            const std::size_t colon = name.rfind(':');
            if (colon == std::string_view::npos) return sideOfTopName(name).value_or(Side::money);
            name = name.substr(0, colon);
        }
    }

    AccountOfName accountOfName(std::string_view name) {
        const auto known = names_.find(name);
        if (known != names_.end()) return known->second;
        const Side side = sideOf(name);
        const AccountOfName named{side, side == Side::money ? nullptr : accountFor(name, side)};
        names_.emplace(name, named);
        return named;
    }

    // The parts of a name that nest below the root: without "income" or "expenses" at its
    // start, and without the root's own title after it (in any case of the letters a to z).
    std::size_t partsAboveTheTree(const std::vector<std::string>& parts) const {
        std::size_t dropped = 0;
        if (sideOfTopName(parts[0])) ++dropped;
        if (dropped < parts.size() && lowered(parts[dropped]) == rootPart_) ++dropped;
        return dropped;
    }

    // Accounts are told apart by their kind and the titles from the root down as the tree
    // shows them; an account's place is found under one of its own kind first.
    Account* accountFor(std::string_view name, Side side) {
        const std::vector<std::string> parts = partsOf(std::string(name));
        const std::size_t dropped = partsAboveTheTree(parts);
        Account* parent = root_;
        if (dropped == parts.size() && !rootTagged_) {
            rootTagged_ = true;
            applyTags(*root_, std::string(name));
        }
        const Side other = side == Side::income ? Side::expense : Side::income;
        std::string key;
        for (std::size_t at = dropped; at < parts.size(); ++at) {
            core::NameField title;
            setField(title, parts[at]);
            key += (at > dropped ? ":" : "") + accountNamePart(title);
            const bool last = at + 1 == parts.size();
            auto found = accountsByKey_.find({side, key});
            if (found == accountsByKey_.end() && !last) found = accountsByKey_.find({other, key});
            if (found != accountsByKey_.end()) {
                parent = found->second;
                continue;
            }
            Account* account = newAccount(side);
            account->node->title = title;
            applyTags(*account, joined(parts, at + 1));
            parent->accounts.push_back(account);
            accountsByKey_.emplace(std::make_pair(side, key), account);
            parent = account;
            ++counts_.accounts;
        }
        return parent;
    }

    void applyTags(Account& account, const std::string& name) {
        const auto found = tags_.find(name);
        if (found == tags_.end()) return;
        const AccountTags& tags = found->second;
        if (&account == root_ && tags.side && *tags.side == Side::expense) {
            account.side = Side::expense;
            account.node->receiptNumber = tree::expenseAccountMark;
        }
        if (tags.title) setField(account.node->title, *tags.title);
        if (tags.date) {
            setField(account.node->date, *tags.date);
            account.dated = true;
        }
        setField(account.node->explanation,
                 tags.explanation ? *tags.explanation : std::string_view(tags.comment));
    }

    bool inCommodity(const JournalTransaction& transaction, const std::string& commodity) const {
        for (const JournalPosting& posting : book_.postingsOf(transaction))
            if (posting.amount && posting.amount->commodity != commodity) return false;
        return true;
    }

    void addReceipt(const JournalTransaction& transaction, const JournalPosting& posting,
                    Account& account) {
        AccountNode& node = *newNode();
        const long day = dayKey(transaction.year, transaction.month, transaction.day);
        setDate(node.date, day);
        std::optional<std::string_view> title;
        JoinedText comment, own;
        for (std::string_view line : book_.commentsOf(transaction.comments)) {
            if (auto tag = wholeLineTag(line, "title"))
                title = tag;
            else
                comment.add(line);
        }
        if (!title) {
            const std::string_view description = transaction.description;
            title = withoutOuterSpace(description.substr(0, description.find('|')));
        }
        setField(node.title, *title);
        for (std::string_view line : book_.commentsOf(posting.comments)) own.add(line);
        setField(node.explanation, own.text().empty() ? comment.text() : own.text());
        const long long cents = account.side == Side::expense ? posting.cents : -posting.cents;
        node.sum = tree::fromDouble(static_cast<double>(cents) / 100.0).value();
        account.receipts.push_back({day, &node});
        numbering_.emplace_back(&node, transaction.code);
        ++counts_.receipts;
    }

    // Codes the receipt number field holds are kept, each once; the others take the next
    // free numbers, and once all are taken the numbers start again from 1.
    void number() {
        constexpr int largest = 32767;
        std::bitset<largest + 1> used;
        std::vector<AccountNode*> renumber;
        for (const auto& [node, code] : numbering_) {
            int value = 0;
            const bool digits = !code.empty() && code.size() <= 5 &&
                                code.find_first_not_of("0123456789") == std::string_view::npos;
            for (char digit : digits ? code : std::string_view()) value = value * 10 + digit - '0';
            if (digits && value >= 1 && value <= largest && !used[value]) {
                used[value] = true;
                node->receiptNumber = static_cast<std::int16_t>(value);
                continue;
            }
            if (!code.empty()) ++counts_.renumbered;
            renumber.push_back(node);
        }
        std::size_t taken = used.count();
        int next = 1;
        for (AccountNode* node : renumber) {
            if (taken == largest) {
                used.reset();
                taken = 0;
            }
            while (used[next]) next = next % largest + 1;
            used[next] = true;
            ++taken;
            node->receiptNumber = static_cast<std::int16_t>(next);
        }
    }

    // An account without a date of its own takes the earliest date below it; an account comes
    // after the account it lies in.
    void dateAccounts() {
        for (auto account = accounts_.rbegin(); account != accounts_.rend(); ++account) {
            long& day = account->day;
            for (const Account* child : account->accounts)
                if (child->day && (!day || child->day < day)) day = child->day;
            for (const Receipt& receipt : account->receipts)
                if (!day || receipt.day < day) day = receipt.day;
            if (!account->dated && day) setDate(account->node->date, day);
        }
    }

    // The tree's nodes in preorder, in one block of memory in the order the tree file takes
    // them: in an account, its accounts first, in the order the journal names them, then its
    // receipts newest first (those of one day in journal order).
    void layOut() {
        tree_.reserve(nodes_.size());
        struct Place {
            const Account* account;
            AccountNode* node;
            std::size_t nextAccount = 0;
            AccountNode* lastChild = nullptr;
        };
        auto place = [this](const AccountNode& made, Place* parent) {
            AccountNode& node = tree_.emplace_back(made);
            node.parent = parent ? parent->node : nullptr;
            node.firstChild = node.nextSibling = nullptr;
            node.prevSibling = parent ? parent->lastChild : nullptr;
            if (parent) {
                (parent->lastChild ? parent->lastChild->nextSibling : parent->node->firstChild) =
                    &node;
                parent->lastChild = &node;
            }
            return &node;
        };
        std::vector<Place> path;
        path.push_back({root_, place(*root_->node, nullptr)});
        while (!path.empty()) {
            Place& here = path.back();
            if (here.nextAccount < here.account->accounts.size()) {
                const Account* child = here.account->accounts[here.nextAccount++];
                AccountNode* node = place(*child->node, &here);
                path.push_back({child, node});
                continue;
            }
            std::vector<Receipt> receipts = here.account->receipts;
            std::stable_sort(receipts.begin(), receipts.end(),
                             [](const Receipt& a, const Receipt& b) { return a.day > b.day; });
            for (const Receipt& receipt : receipts) place(*receipt.node, &here);
            path.pop_back();
        }
    }

    // From the leaves up, as the reverse of preorder takes them.
    std::string addSums() {
        for (auto node = tree_.rbegin(); node != tree_.rend(); ++node) {
            if (!accounts::isAccount(*node)) continue;
            node->sum = accounts::accountTotal(*node);
            if (std::fabs(tree::toDouble(node->sum)) * 100.0 > largestCents)
                return "the sum of the account " +
                       glyphsAsUtf8(withoutOuterBlanks(core::nameFieldView(node->title))) +
                       " is too large for the tree's sums";
        }
        return {};
    }

    const JournalBook& book_;
    JournalImportCounts& counts_;
    AccountNode blank_ = [] {
        AccountNode blank{};
        tree::clearAccountNodeToday(blank);
        return blank;
    }();
    std::deque<AccountNode> nodes_;  // as they were made, a deque so that they stay in place
    std::vector<AccountNode> tree_;  // the same in preorder
    std::deque<Account> accounts_;
    std::vector<std::pair<AccountNode*, std::string_view>> numbering_;  // receipts, journal order
    Account* root_ = nullptr;
    bool rootTagged_ = false;
    std::string rootPart_;  // the root's title as a part of an account name, in lower case
    std::map<std::string, AccountTags, std::less<>> tags_;
    std::unordered_map<std::string_view, AccountOfName> names_;
    std::map<std::pair<Side, std::string>, Account*> accountsByKey_;
};

// Nothing when the journal's amounts are in one commodity, or `chosen` picks one; else the
// error that names the second commodity and its place.
std::string secondCommodity(const JournalBook& book, const std::optional<std::string>& chosen) {
    if (chosen || book.postings.empty()) return {};
    const std::string_view first = book.postings.front().amount->commodity;
    for (const JournalPosting& posting : book.postings) {
        const std::string_view commodity = posting.amount->commodity;
        if (commodity == first) continue;
        auto named = [](std::string_view symbol) {
            return symbol.empty() ? std::string("amounts without a commodity")
                                  : withoutControls(symbol);
        };
        return placeName(book, posting.place) + ": a second commodity, " + named(commodity) +
               ", after " + named(first) + ": choose one with --commodity";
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
    for (const AccountNode& node : made.nodes) writer.add(node);  // they are in preorder
    if (!writer.finish().saved)
        imported.error =
            "cannot write " + treePath + (writer.failure().empty() ? "" : ": " + writer.failure());
    return imported;
}

}  // namespace exchange
