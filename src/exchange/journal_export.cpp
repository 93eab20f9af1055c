/*
 * Turns an account tree into journal text in one preorder walk, collecting account declarations as
 * text and receipts as dated transactions. The walk keeps the path of the current node, from which
 * each receipt takes its account name and its kind. Afterwards the transactions are sorted by date
 * and joined behind the declarations. A receipt with an unreadable date ends the walk, and the
 * outcome then holds an error and no journal.
 */
#include "exchange/journal_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <tuple>
#include <vector>

#include "accounts/account_sums.h"
#include "accounts/sum_format.h"
#include "exchange/account_paths.h"
#include "exchange/day_month_dates.h"
#include "exchange/outside_text.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

// The text is complete when the transaction is made; the date stands beside it for sorting.
struct Transaction {
    int year, month, day;
    std::string text;
};

std::string amountOf(tree::Real48 sum) {
    return std::string(withoutOuterBlanks(accounts::formatSum(sum)));
}

// The date as the journal writes it: 2024-03-05.
std::string isoDate(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string titleText(const core::NameField& title) {
    return glyphsAsUtf8(withoutOuterBlanks(core::nameFieldView(title)));
}

// A description ends at a ";", which starts a comment.
std::string descriptionOf(const std::string& title) {
    std::string text = title;
    std::replace(text.begin(), text.end(), ';', ',');
    return text;
}

std::string tagLine(const std::string& name, const std::string& value) {
    // An empty value leaves no blank after the colon.
    return "    ; " + name + ":" + (value.empty() ? "" : " " + value) + "\n";
}

// The declaration of an account: its name, its type, and what else the tree keeps of it as
// tags that the import reads back.
std::string accountDirective(const tree::AccountNode& account, const std::string& name) {
    std::string text = "account " + name + "\n";
    text += std::string("    ; type: ") +
            (account.receiptNumber == tree::expenseAccountMark ? "Expense" : "Revenue") + "\n";
    const std::string title = titleText(account.title);
    // Compares the title with the last part of the name; without a ":" rfind gives npos, and npos
    // + 1 is 0, so the whole name is compared.
    if (title != name.substr(name.rfind(':') + 1)) text += tagLine("title", title);
    // Written even when the date is empty: the import takes an empty "date:" as the account's own
    // date and so does not fill in the earliest date below it.
    text += tagLine("date", glyphsAsUtf8(withoutOuterBlanks(account.date.text())));
    const std::string explanation(withoutOuterBlanks(account.explanation.text()));
    if (!explanation.empty()) text += tagLine("explanation", glyphsAsUtf8(explanation));
    return text;
}

std::string receiptLabel(const tree::AccountNode& receipt) {
    return "receipt " + std::to_string(receipt.receiptNumber) + " (" + titleText(receipt.title) +
           ")";
}

// Serves one call of write, which adds to the members and does not reset them.
class JournalWriter {
  public:
    explicit JournalWriter(int defaultYear) : defaultYear_(defaultYear) {}

    JournalOutcome write(const tree::AccountNode& root) {
        tree::walkPreorderWithDepthUntil(&root, [this](const tree::AccountNode& node, int depth) {
            // The path has to enter a node before account() or isExpense() is asked about it, here
            // and in addTransaction.
            paths_.enter(node, static_cast<std::size_t>(depth));
            if (accounts::isAccount(node)) {
                directives_ += accountDirective(node, paths_.account());
                return false;
            }
            // True ends the walk, so the error kept is that of the first bad receipt in preorder.
            return !addTransaction(node);
        });
        if (!error_.empty()) return {std::nullopt, error_};
        // Stable, so that receipts of one day stay in tree order.
        std::stable_sort(transactions_.begin(), transactions_.end(),
                         [](const Transaction& a, const Transaction& b) {
                             return std::tie(a.year, a.month, a.day) <
                                    std::tie(b.year, b.month, b.day);
                         });
        Journal journal;
        journal.transactions = transactions_.size();
        // Whether the tag needs declaring is known only after the walk, so the head of the journal
        // is put together last.
        if (titleTags_) journal.text += "tag title\n\n";
        journal.text += directives_ + "account assets:cash\n    ; type: Asset\n\n";
        for (const Transaction& transaction : transactions_) journal.text += transaction.text;
        char cash[64];
        std::snprintf(cash, sizeof cash, "%.2Lf", cashCents_ / 100.0L);
        journal.cash = cash;
        if (journal.cash == "-0.00") journal.cash = "0.00";
        return {std::move(journal), {}};
    }

  private:
    // False when the receipt's date cannot be read.
    bool addTransaction(const tree::AccountNode& receipt) {
        auto date = readDayMonthDate(receipt.date.text());
        // A day without a year must exist in the default year: 29.2 is accepted for 2024 but
        // refused for 2023.
        if (date && !date->year && date->day > daysInMonth(date->month, defaultYear_)) date.reset();
        if (!date) {
            error_ = receiptLabel(receipt) + " has the date \"" +
                     glyphsAsUtf8(receipt.date.text()) +
                     "\", which is no day.month or day.month.year";
            return false;
        }
        const bool expense = paths_.isExpense();
        const std::string amount = amountOf(receipt.sum);
        // The sign is seen from the cash side: an expense of 12.50 gives cash "-12.50" and its
        // account "12.50", while income of 12.50 gives cash "12.50" and its account "-12.50".
        const std::string cash = expense ? negatedAmount(amount) : amount;
        // Rounded as the amount's text is, so the total is the total of the amounts written.
        const double cents = std::round(tree::toDouble(receipt.sum) * 100.0);
        cashCents_ += expense ? -cents : cents;

        const std::string title = titleText(receipt.title);
        Transaction transaction{date->year.value_or(defaultYear_), date->month, date->day, {}};
        std::string& text = transaction.text;
        text = isoDate(transaction.year, date->month, date->day) + " (" +
               std::to_string(receipt.receiptNumber) + ") " + descriptionOf(title) + "\n";
        // They differ only when the title holds a ";": "Nails; screws" is described as "Nails,
        // screws", and the tag keeps the real title for the import.
        if (descriptionOf(title) != title) {
            text += tagLine("title", title);
            titleTags_ = true;
        }
        const std::string explanation(withoutOuterBlanks(receipt.explanation.text()));
        // Placed before the postings, it belongs to the transaction, where the import looks for an
        // explanation when the posting has no comment of its own.
        if (!explanation.empty()) text += "    ; " + glyphsAsUtf8(explanation) + "\n";
        text += "    " + paths_.account() + "  " + negatedAmount(cash) + "\n";
        text += "    assets:cash  " + cash + "\n\n";
        transactions_.push_back(std::move(transaction));
        return true;
    }

    int defaultYear_;
    AccountPaths paths_;
    std::string directives_;
    bool titleTags_ = false;  // some title could not be the description as it is
    std::vector<Transaction> transactions_;
    // Whole cents, divided by 100 only when the total is printed, so fractions do not add up to an
    // error.
    long double cashCents_ = 0;
    std::string error_;
};

}  // namespace

JournalOutcome journalOfTree(const tree::AccountNode& root, int defaultYear) {
    return JournalWriter(defaultYear).write(root);
}

}  // namespace exchange
