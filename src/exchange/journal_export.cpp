/*
 * Walks an account tree once, parents before children, and turns each receipt into a finished
 * piece of journal text. On the way it keeps the account name and kind of every node from the root
 * to the current one, which a receipt reads to find its account. The pieces are sorted by date and
 * joined only after the whole walk, while the cash total grows as receipts are met. The first date
 * that cannot be read ends the walk, and the outcome then holds an error and no journal.
 */
#include "exchange/journal_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <tuple>
#include <vector>

#include "accounts/sum_format.h"
#include "exchange/day_month_dates.h"
#include "exchange/outside_text.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

// The date is kept as numbers for sorting only; the text already has it written out.
struct Transaction {
    int year, month, day;
    std::string text;
};

// An account is a node whose receipt number is one of two marks; every other number makes it a
// receipt.
bool isReceipt(const tree::AccountNode& node) {
    return node.receiptNumber != tree::incomeAccountMark &&
           node.receiptNumber != tree::expenseAccountMark;
}

std::string amountOf(tree::Real48 sum) {
    return std::string(withoutOuterBlanks(accounts::formatSum(sum)));
}

// Works on the text, so both postings show the same digits. "12.50" becomes "-12.50" and back,
// while "0.00" stays without a sign. The amount must not be empty.
std::string negated(const std::string& amount) {
    if (amount.front() == '-') return amount.substr(1);
    if (amount.find_first_not_of("0.") == std::string::npos) return amount;
    return "-" + amount;
}

// The date as the journal writes it: 2024-03-05.
std::string isoDate(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// A description ends at a ";", which starts a comment.
std::string descriptionOf(const core::NameField& title) {
    std::string text = glyphsAsUtf8(withoutOuterBlanks(core::nameFieldView(title)));
    std::replace(text.begin(), text.end(), ';', ',');
    return text;
}

std::string receiptLabel(const tree::AccountNode& receipt) {
    return "receipt " + std::to_string(receipt.receiptNumber) + " (" +
           glyphsAsUtf8(withoutOuterBlanks(core::nameFieldView(receipt.title))) + ")";
}

class JournalWriter {
  public:
    explicit JournalWriter(int defaultYear) : defaultYear_(defaultYear) {}

    JournalOutcome write(const tree::AccountNode& root) {
        tree::walkPreorderWithDepthUntil(&root, [this](const tree::AccountNode& node, int depth) {
            // Must come before the receipt is handled, since it drops what earlier branches left
            // on the path.
            enter(node, static_cast<std::size_t>(depth));
            return isReceipt(node) && !addTransaction(node, depth);
        });
        if (!error_.empty()) return {std::nullopt, error_};
        // A stable sort, because receipts of one day must stay in the order the walk met them.
        std::stable_sort(transactions_.begin(), transactions_.end(),
                         [](const Transaction& a, const Transaction& b) {
                             return std::tie(a.year, a.month, a.day) <
                                    std::tie(b.year, b.month, b.day);
                         });
        Journal journal;
        journal.transactions = transactions_.size();
        for (const Transaction& transaction : transactions_) journal.text += transaction.text;
        char cash[64];
        std::snprintf(cash, sizeof cash, "%.2Lf", cashCents_ / 100.0L);
        journal.cash = cash;
        if (journal.cash == "-0.00") journal.cash = "0.00";
        return {std::move(journal), {}};
    }

  private:
    // The account name and the kind of the nearest account at each depth of the walk.
    void enter(const tree::AccountNode& node, std::size_t depth) {
        // Cuts the path back to the node's ancestors: after a node at depth 3, one at depth 1
        // keeps just the root's entry. This relies on the walk visiting each parent right before
        // its subtree.
        path_.resize(depth);
        expense_.resize(depth);
        const std::string part = accountNamePart(node.title);
        path_.push_back(depth == 0 ? part : path_.back() + ":" + part);
        // A receipt takes over its parent's kind, so anything below it still finds the kind of the
        // nearest account.
        const bool inherited = depth > 0 && expense_.back();
        expense_.push_back(isReceipt(node) ? inherited
                                           : node.receiptNumber == tree::expenseAccountMark);
    }

    // False when the receipt's date cannot be read.
    bool addTransaction(const tree::AccountNode& receipt, int depth) {
        auto date = readDayMonthDate(receipt.date.text());
        // A date without a year is checked against the default one: 29.2 is refused when that is
        // 2023 and accepted when it is 2024.
        if (date && !date->year && date->day > daysInMonth(date->month, defaultYear_)) date.reset();
        if (!date) {
            error_ = receiptLabel(receipt) + " has the date \"" +
                     glyphsAsUtf8(receipt.date.text()) +
                     "\", which is no day.month or day.month.year";
            return false;
        }
        // The receipt's own entry is at depth, its parent's one before. A receipt that is itself
        // the root has no parent and is booked as income under "root".
        const bool expense = depth > 0 ? expense_[depth - 1] : false;
        const std::string account =
            (expense ? "expenses:" : "income:") + (depth > 0 ? path_[depth - 1] : "root");
        const std::string amount = amountOf(receipt.sum);
        // An income of 100.00 adds 100.00 to cash and gives its account -100.00; an expense of
        // 25.50 gives -25.50 and 25.50.
        const std::string cash = expense ? negated(amount) : amount;
        // Rounded as the amount's text is, so the total is the total of the amounts written.
        const double cents = std::round(tree::toDouble(receipt.sum) * 100.0);
        cashCents_ += expense ? -cents : cents;

        Transaction transaction{date->year.value_or(defaultYear_), date->month, date->day, {}};
        std::string& text = transaction.text;
        text = isoDate(transaction.year, date->month, date->day) + " (" +
               std::to_string(receipt.receiptNumber) + ") " + descriptionOf(receipt.title) + "\n";
        const std::string explanation(withoutOuterBlanks(receipt.explanation.text()));
        // Without an explanation the line is left out, so no bare ";" appears.
        if (!explanation.empty()) text += "    ; " + glyphsAsUtf8(explanation) + "\n";
        // Negating the cash text gives the account's side, so the two postings cancel out. The two
        // blanks end the account name, which may itself hold single ones.
        text += "    " + account + "  " + negated(cash) + "\n";
        text += "    assets:cash  " + cash + "\n\n";
        transactions_.push_back(std::move(transaction));
        return true;
    }

    int defaultYear_;
    std::vector<std::string> path_;  // the account name of each node on the path, in UTF-8
    // Runs parallel to path_, true where the node counts as an expense; both are resized and
    // extended together.
    std::vector<bool> expense_;
    std::vector<Transaction> transactions_;
    // Whole cents, which add up without the binary fractions that sums like 0.10 would bring in.
    long double cashCents_ = 0;
    std::string error_;
};

}  // namespace

std::string accountNamePart(const core::NameField& title) {
    std::string part;
    for (char character : withoutOuterBlanks(core::nameFieldView(title))) {
        // Compares with what was already kept, so any number of blanks in a row leaves one.
        if (character == ' ' && !part.empty() && part.back() == ' ') continue;
        part += character == ':' ? '-' : character;
    }
    // A blank title still needs a name, or the path would have an empty part between two colons.
    if (part.empty()) return "untitled";
    return glyphsAsUtf8(part);
}

JournalOutcome journalOfTree(const tree::AccountNode& root, int defaultYear) {
    // A new writer for each call, so path, transactions and total start empty.
    return JournalWriter(defaultYear).write(root);
}

}  // namespace exchange
