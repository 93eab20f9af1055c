#include "exchange/journal_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/account_sums.h"
#include "exchange/account_paths.h"
#include "support/account_tree_builder.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

using accounts::testing::AccountTreeBuilder;
using tree::AccountNode;

// Rounds to the nearest cent, because an amount such as 2500.10 has no exact binary form and
// cutting off the product could lose a cent.
long long centsOf(tree::Real48 sum) {
    return std::llround(tree::toDouble(sum) * 100.0);
}

long long centsOf(const std::string& amount) {
    return std::llround(std::stod(amount) * 100.0);
}

// The postings of a journal, read back as a journal reader reads them: a transaction starts
// at a line with a date, a posting is an indented account, two blanks and an amount, and the
// postings of each transaction must add up to zero. Balances by account name, in cents.
struct ReadJournal {
    std::map<std::string, long long> balances;
    std::vector<std::string> headers;
    std::vector<std::string> comments;
    std::map<std::string, std::vector<std::string>> declared;  // each account's tag lines
};

ReadJournal readJournal(const std::string& text) {
    ReadJournal journal;
    std::istringstream lines(text);
    std::string line;
    long long transactionTotal = 0;
    std::vector<std::string>* declaration = nullptr;
    while (std::getline(lines, line)) {
        if (line.empty() || line == "tag title") continue;
        if (line.rfind("account ", 0) == 0) {
            declaration = &journal.declared[line.substr(8)];
            continue;
        }
        if (declaration && line.rfind("    ; ", 0) == 0) {
            declaration->push_back(line.substr(6));
            continue;
        }
        declaration = nullptr;
        if (line[0] != ' ') {
            EXPECT_EQ(transactionTotal, 0) << "before " << line;
            journal.headers.push_back(line);
            continue;
        }
        const std::size_t start = line.find_first_not_of(' ');
        if (line[start] == ';') {
            journal.comments.push_back(line.substr(start + 2));
            continue;
        }
        const std::size_t gap = line.find("  ", start);
        EXPECT_NE(gap, std::string::npos) << line;
        const std::string account = line.substr(start, gap - start);
        const long long cents = centsOf(line.substr(gap + 2));
        journal.balances[account] += cents;
        transactionTotal += cents;
    }
    EXPECT_EQ(transactionTotal, 0);
    return journal;
}

// What an account path holds in the journal: its own postings and those below it, income and
// expenses alike.
long long balanceBelow(const ReadJournal& journal, const std::string& path) {
    long long total = 0;
    for (const auto& [account, cents] : journal.balances) {
        // Drops the kind of account, so "income:HOME:SALARY" is compared as "HOME:SALARY".
        const std::string name = account.substr(account.find(':') + 1);
        // The colon added to the path keeps HOME:CAR from matching a neighbour such as HOME:CARGO.
        if (account.rfind("assets:", 0) != 0 && (name == path || name.rfind(path + ":", 0) == 0))
            total += cents;
    }
    return total;
}

// A household with income and expenses at two levels, titles that need mending, and sums made
// by the accounts' own rules.
struct Household {
    AccountTreeBuilder nodes;
    // Needs nodes to be declared above it, since members are initialized in the order of their
    // declaration.
    AccountNode* root = nodes.income(nullptr, "HOME");

    Household() {
        AccountNode* salary = nodes.income(root, "SALARY");
        // A date without a year takes the one given to journalOfTree: with 2024, "25.1" becomes
        // 2024-01-25, while "25.2.2023" keeps its own year.
        receipt(salary, "JANUARY", 3, 2500.10, "25.1", "bank transfer");
        receipt(salary, "FEBRUARY", 4, 2500.10, "25.2.2023", "");
        AccountNode* food = nodes.expense(root, "FOOD:  DAILY");
        AccountNode* shop = nodes.expense(food, "SHOP");
        receipt(shop, "BREAD; BUTTER", 1, 3.35, "2.1", "rye");
        receipt(shop, "MILK", 2, 1.20, "02.01.", "");
        AccountNode* sweets = nodes.expense(food, "SWEETS");
        receipt(sweets, "CANDY", 5, 2.00, "5.1", "");
        // An account with neither title nor receipts: its path ends in "untitled" and its balance
        // must be zero.
        nodes.expense(food, "");
        car = nodes.expense(root, "CAR");
        receipt(car, "A BUS", 7, 3.00, "29.2", "");
        addSums();
    }

    // From the leaves up, every account holds what lies below it.
    void addSums() {
        std::vector<AccountNode*> preorder;
        tree::forEachPreorder(root, [&](AccountNode& node) { preorder.push_back(&node); });
        // Preorder puts a parent before its children, so going backwards sets the sums below an
        // account before its own total is taken.
        for (auto node = preorder.rbegin(); node != preorder.rend(); ++node)
            if (accounts::isAccount(**node)) (*node)->sum = accounts::accountTotal(**node);
    }

    void receipt(AccountNode* account, const char* title, std::int16_t number, double sum,
                 const char* date, const char* explanation) {
        AccountNode* node = nodes.add(account, title, number, sum);
        node->date.set(date);
        node->explanation.set(explanation);
    }

    AccountNode* car;
};

TEST(JournalExport, BalancesReadBackAreTheTreesSumsToTheCent) {
    Household household;
    const JournalOutcome outcome = journalOfTree(*household.root, 2024);
    ASSERT_TRUE(outcome.journal) << outcome.error;
    EXPECT_EQ(outcome.journal->transactions, 6u);
    const ReadJournal journal = readJournal(outcome.journal->text);
    EXPECT_EQ(journal.balances.at("assets:cash"), centsOf(household.root->sum));
    // Income of 5000.20 less expenses of 3.35 + 1.20 + 2.00 + 3.00.
    EXPECT_EQ(outcome.journal->cash, "4990.65");
    tree::walkPreorderWithDepthUntil(household.root, [&](const AccountNode& node, int) {
        if (!accounts::isAccount(node)) return false;
        std::string path;
        // Climbs from the account to the root and puts each title in front, so CAR grows into
        // HOME:CAR.
        for (const AccountNode* up = &node; up; up = up->parent)
            path = accountNamePart(up->title) + (path.empty() ? "" : ":" + path);
        // The signs are opposite: the salaries are 5000.20 in the tree and -5000.20 in the
        // journal, where cash takes the positive side.
        EXPECT_EQ(balanceBelow(journal, path), -centsOf(node.sum)) << path;
        return false;
    });
}

TEST(JournalExport, TransactionsByDateWithCodeDescriptionAndComment) {
    Household household;
    const std::string text = journalOfTree(*household.root, 2024).journal->text;
    const ReadJournal journal = readJournal(text);
    const std::vector<std::string> headers = {
        "2023-02-25 (4) FEBRUARY", "2024-01-02 (1) BREAD, BUTTER", "2024-01-02 (2) MILK",
        "2024-01-05 (5) CANDY",    "2024-01-25 (3) JANUARY",       "2024-02-29 (7) A BUS",
    };
    EXPECT_EQ(journal.headers, headers) << text;
    EXPECT_EQ(journal.comments,
              (std::vector<std::string>{"title: BREAD; BUTTER", "rye", "bank transfer"}));
    EXPECT_NE(text.find("2024-01-02 (1) BREAD, BUTTER\n    ; title: BREAD; BUTTER\n    ; rye\n"
                        "    expenses:HOME:FOOD- DAILY:SHOP  3.35\n    assets:cash  -3.35\n\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    income:HOME:SALARY  -2500.10\n    assets:cash  2500.10\n"),
              std::string::npos);
}

// An expense account shows what lies below it as a negative amount, even an income that
// outweighs its expenses; the journal keeps the money as it went: the sale is income.
TEST(JournalExport, IncomeBelowAnExpenseAccountStaysIncome) {
    Household household;
    AccountNode* sales = household.nodes.income(household.car, "SALES");
    household.receipt(sales, "OLD TYRES", 8, 40.00, "1.3", "");
    // The constructor made the sums before the sale was added, so they are made again.
    household.addSums();
    // The tree shows -(3.00 + 40.00), whereas the journal below has 3.00 - 40.00 = -37.00.
    EXPECT_EQ(centsOf(household.car->sum), -4300);
    const Journal journal = *journalOfTree(*household.root, 2024).journal;
    EXPECT_NE(journal.text.find("2024-03-01 (8) OLD TYRES\n    income:HOME:CAR:SALES  -40.00\n"
                                "    assets:cash  40.00\n"),
              std::string::npos);
    EXPECT_EQ(balanceBelow(readJournal(journal.text), "HOME:CAR"), -3700);
    EXPECT_EQ(journal.cash, "5030.65");
}

TEST(JournalExport, AReceiptWhoseDateCannotBeReadStopsTheExport) {
    // The year given is 2023, so these are a day February lacks, a leap day in a common year, a
    // slash, no date, a year of two digits and a thirteenth month.
    for (const char* date : {"31.2", "29.2.2023", "3/11", "", "3.11.85", "1.13"}) {
        AccountTreeBuilder nodes;
        AccountNode* root = nodes.income(nullptr, "HOME");
        nodes.add(root, "BAD", 12, 1.0)->date.set(date);
        const JournalOutcome outcome = journalOfTree(*root, 2023);
        EXPECT_FALSE(outcome.journal) << date;
        EXPECT_NE(outcome.error.find("receipt 12 (BAD) has the date \"" + std::string(date) + "\""),
                  std::string::npos)
            << outcome.error;
    }
}

// Every account is declared with its type, so a strict reader knows each posting's account;
// the tags keep what the name cannot: the title as typed, the date and the explanation.
TEST(JournalExport, EveryAccountIsDeclaredWithItsTypeAndTags) {
    Household household;
    household.root->explanation.set("the year");
    const std::string text = journalOfTree(*household.root, 2024).journal->text;
    EXPECT_EQ(text.rfind("tag title\n\naccount income:HOME\n", 0), 0u) << text;
    const ReadJournal journal = readJournal(text);
    for (const auto& [account, cents] : journal.balances)
        EXPECT_TRUE(journal.declared.count(account)) << account;
    using Tags = std::vector<std::string>;
    EXPECT_EQ(journal.declared.size(), 8u);
    EXPECT_EQ(journal.declared.at("income:HOME"),
              (Tags{"type: Revenue", "date: 3.11", "explanation: the year"}));
    EXPECT_EQ(journal.declared.at("expenses:HOME:FOOD- DAILY"),
              (Tags{"type: Expense", "title: FOOD:  DAILY", "date: 3.11"}));
    EXPECT_EQ(journal.declared.at("expenses:HOME:FOOD- DAILY:untitled"),
              (Tags{"type: Expense", "title:", "date: 3.11"}));
    EXPECT_EQ(journal.declared.at("assets:cash"), (Tags{"type: Asset"}));
}

TEST(JournalExport, AccountNamePartsAreMended) {
    // The colon separates account levels and two blanks end an account name, so neither may remain
    // inside a part.
    EXPECT_EQ(accountNamePart(core::toNameField("  RENT:  FLAT   12  ")), "RENT- FLAT 12");
    EXPECT_EQ(accountNamePart(core::blankNameField()), "untitled");
}

}  // namespace
}  // namespace exchange
