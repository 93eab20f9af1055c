#include "household.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "checked_text.h"
#include "household_entries.h"
#include "household_notes.h"
#include "notes_records.h"
#include "tree/nodes.h"
#include "tree/tree_file.h"
#include "tree_and_notes.h"

namespace demo {

namespace {

// The accounts were set up on New Year's Day; a fixed day also keeps the output the same on
// every run, where saldoma would store the day of the save in the leading records.
constexpr int setUpDay = 1;
constexpr int setUpMonth = 1;

tree::Real48 storedSum(double value) {
    const std::optional<tree::Real48> sum = tree::fromDouble(value);
    if (!sum) dataError("sum out of range", std::to_string(value));
    return *sum;
}

void fillAccount(tree::AccountNode& node, const HouseholdAccount& account) {
    tree::clearAccountNode(node, setUpDay, setUpMonth);
    node.receiptNumber = account.mark;
    node.title = core::toNameField(checkedCp437(account.title, core::nameFieldLength));
    node.explanation.set(checkedCp437(account.explanation, tree::Explanation::capacity));
}

void fillReceipt(tree::AccountNode& node, const HouseholdReceipt& receipt, int number) {
    tree::clearAccountNode(node, receipt.day, receipt.month);
    node.receiptNumber = static_cast<std::int16_t>(number);
    node.title = core::toNameField(checkedCp437(receipt.title, core::nameFieldLength));
    node.explanation.set(checkedCp437(receipt.explanation, tree::Explanation::capacity));
    // Quarters are exact in the stored form, so no total depends on rounding.
    if (receipt.amount <= 0 || std::floor(receipt.amount * 4) != receipt.amount * 4)
        dataError("amount is not a positive number of quarters", receipt.title);
    node.sum = storedSum(receipt.amount);
}

// Puts the node at the head of the parent's list, as the account form does with a new node.
void linkAsFirstChild(tree::AccountNode& parent, tree::AccountNode& child) {
    child.parent = &parent;
    child.nextSibling = parent.firstChild;
    if (parent.firstChild) parent.firstChild->prevSibling = &child;
    parent.firstChild = &child;
}

// Receipt numbers follow the dates; receipts of one day keep the order of the table.
std::vector<const HouseholdReceipt*> receiptsInDateOrder() {
    std::vector<const HouseholdReceipt*> ordered;
    for (const HouseholdReceipt& receipt : householdReceipts()) ordered.push_back(&receipt);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const HouseholdReceipt* left, const HouseholdReceipt* right) {
                         return std::pair(left->month, left->day) <
                                std::pair(right->month, right->day);
                     });
    return ordered;
}

// The account rule, worked bottom-up over the whole tree: an income account holds the total of
// its children, an expense account the negative of its magnitude; an account without children
// holds zero. Receipts keep their amounts.
void computeSums(tree::AccountNode& node) {
    const bool account = node.receiptNumber == tree::incomeAccountMark ||
                         node.receiptNumber == tree::expenseAccountMark;
    if (!account) return;
    double total = 0;
    for (tree::AccountNode* child = node.firstChild; child; child = child->nextSibling) {
        computeSums(*child);
        total += tree::toDouble(child->sum);
    }
    if (node.receiptNumber == tree::expenseAccountMark) total = -std::fabs(total);
    node.sum = storedSum(total);
}

tree::AccountNode* buildHousehold(std::deque<tree::AccountNode>& storage) {
    std::map<std::string_view, tree::AccountNode*> accounts;
    std::set<std::string_view> titles;
    tree::AccountNode* root = nullptr;
    for (const HouseholdAccount& account : householdAccounts()) {
        if (!titles.insert(account.title).second) dataError("title used twice", account.title);
        tree::AccountNode& node = storage.emplace_back();
        fillAccount(node, account);
        accounts[account.title] = &node;
        if (!root) {
            root = &node;
            continue;
        }
        const auto parent = accounts.find(account.parent);
        if (parent == accounts.end()) dataError("account entered before its parent", account.title);
        linkAsFirstChild(*parent->second, node);
    }
    int number = 0;
    for (const HouseholdReceipt* receipt : receiptsInDateOrder()) {
        if (!titles.insert(receipt->title).second) dataError("title used twice", receipt->title);
        tree::AccountNode& node = storage.emplace_back();
        fillReceipt(node, *receipt, ++number);
        const auto account = accounts.find(receipt->account);
        if (account == accounts.end()) dataError("no such account", receipt->account);
        linkAsFirstChild(*account->second, node);
    }
    computeSums(*root);
    return root;
}

}  // namespace

bool writeHousehold(const std::string& folder) {
    std::deque<tree::AccountNode> storage;
    const tree::AccountNode* root = buildHousehold(storage);
    tree::AccountNode blank;
    tree::clearAccountNode(blank, setUpDay, setUpMonth);

    return writeTreeAndNotes(folder + "/KOTI.mkp", root, blank, storage.size(),
                             folder + "/KOTI.doc", householdNotes(), NotesEnd::lastTextLine);
}

}  // namespace demo
