/*
 * Checks the journal import from single amounts up to whole books, and its round trip with the
 * journal export. Journal text is first read into a book and the book is then made into a tree; an
 * error at either step leaves a message and no nodes. Trees are compared as their CSV rows, so one
 * list of strings covers depth, kind, number, date, title, explanation and sums together. The
 * tests of includes run on real files, because the rules there concern directories, symbolic links
 * and the output path. The round trips build or load a tree, export it, import the text and expect
 * the same rows.
 */
#include "exchange/journal_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "accounts/account_sums.h"
#include "exchange/conversion_files.h"
#include "exchange/csv_export.h"
#include "exchange/journal_export.h"
#include "exchange/outside_text.h"
#include "support/account_tree_builder.h"
#include "support/scratch_directory.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

using accounts::testing::AccountTreeBuilder;
using tree::AccountNode;

// Ends with a slash because it serves both as the prefix of a file name and as the directory from
// which treeOfText resolves includes.
const std::string fixtures = std::string(KS_TEST_DATA_DIR) + "/exchange/fixtures/journals/";

// Runs both steps of an import on a text in memory. A reading error is moved into an otherwise
// empty JournalTree, so a caller checks one error field whichever step failed. With no title in
// the options the root is named after the "test.journal" given here, as TEST.
JournalTree treeOfText(const std::string& text, JournalImportOptions options = {}) {
    JournalRead read = readJournalText("test.journal", text, fixtures);
    if (!read.book) {
        JournalTree failed;
        failed.error = read.error;
        return failed;
    }
    return treeOfJournal(*read.book, options, "test.journal");
}

// The tree as its CSV rows without the header, without the column of the account names.
std::vector<std::string> rowsOf(const AccountNode& root) {
    std::vector<std::string> rows;
    const std::string csv = csvOfTree(root);
    // Starts behind the header's line end and relies on every row, the last one too, ending in
    // \r\n: then end + 2 reaches csv.size() after the last row and the loop stops.
    for (std::size_t start = csv.find("\r\n") + 2, end; start < csv.size(); start = end + 2) {
        end = csv.find("\r\n", start);
        rows.push_back(csv.substr(start, end - start));
    }
    return rows;
}

// Reading an amount takes two steps: readRawAmount splits the text into number and commodity
// without knowing the decimal mark, and amountInCents applies the mark.
TEST(JournalAmounts, AmountsAsJournalsWriteThem) {
    struct Case {
        const char* text;
        char mark;
        long long cents;
        const char* commodity;
    };
    // A sign may stand before or after the commodity, and quotes around a commodity are dropped.
    // With ',' as the mark, the dot in 1.234,56 only groups digits, giving 123456 cents; the
    // single decimal of -12,5 counts tens of cents, giving -1250.
    for (const Case& c : std::vector<Case>{
             {"12.50", '.', 1250, ""},
             {"-12,5", ',', -1250, ""},
             {"€-3", ',', -300, "€"},
             {"-€3", ',', -300, "€"},
             {"1.234,56 EUR", ',', 123456, "EUR"},
             {"$1,000,000.01", '.', 100000001, "$"},
             {"+7 \"AB C\"", '.', 700, "AB C"},
             {"  0.00  ", '.', 0, ""},
         }) {
        const auto raw = readRawAmount(c.text);
        ASSERT_TRUE(raw) << c.text;
        EXPECT_EQ(raw->commodity, c.commodity) << c.text;
        EXPECT_EQ(amountInCents(*raw, c.mark).cents, c.cents) << c.text;
    }
    // Refused before any mark is applied: no number at all, a mark without digits on one side, two
    // numbers, a commodity on both sides, a doubled sign and an empty quoted commodity.
    for (const char* text : {"", "EUR", "12.", ".5", "1 2", "EUR 5 EUR", "5 ;", "--5", "\"\" 5"})
        EXPECT_FALSE(readRawAmount(text)) << text;
}

// The two functions differ where a number is ambiguous. In 1,000 the comma may group thousands or
// mark decimals, so decimalMarkShown gives 0 while decimalMarkOfSample takes the comma as the
// mark. In 1,000,000 the comma repeats and so must group, which leaves the dot as the mark.
TEST(JournalAmounts, TheDecimalMarkANumberShows) {
    struct Case {
        const char* number;
        char shown;
        char ofSample;
    };
    for (const Case& c : std::vector<Case>{{"1.234,56", ',', ','},
                                           {"1,234.5", '.', '.'},
                                           {"1,000", 0, ','},
                                           {"1,000,000", '.', '.'},
                                           {"12,5", ',', ','},
                                           {"1200", 0, 0}}) {
        EXPECT_EQ(decimalMarkShown(c.number), c.shown) << c.number;
        EXPECT_EQ(decimalMarkOfSample(c.number), c.ofSample) << c.number;
    }
    // With the dot fixed as the mark, 1.234 is not reread as a thousand; it fails for its third
    // decimal.
    EXPECT_EQ(amountInCents(*readRawAmount("1.234"), '.').error, "has more than two decimals");
    EXPECT_EQ(amountInCents(*readRawAmount("1.2.3"), '.').error, "has two decimal marks");
    // Forty nines are far beyond a 64-bit count of cents, so the conversion has to report the size
    // instead of wrapping around.
    EXPECT_EQ(amountInCents(*readRawAmount(std::string(40, '9')), '.').error,
              "is too large for the tree's sums");
}

// A journal written by hand with every construct: directives, both comment forms, statuses,
// codes, payee and note, a left-out amount, an assertion, periodic and automated transactions,
// decimal commas with thousands separators, a commodity before and after, a tab, an include.
TEST(JournalImport, AJournalWrittenByHandBecomesItsTree) {
    JournalRead read = readJournalFile(fixtures + "household.journal");
    ASSERT_TRUE(read.book) << read.error;
    const JournalTree made = treeOfJournal(*read.book, {}, "household.journal");
    ASSERT_EQ(made.error, "");
    // An account carries the earliest date below it, while receipts stand newest first and after
    // the accounts beside them: Koulu is dated 5.3.2024 though its first receipt is of 1.9.2024. A
    // refund stays a receipt with a negative sum, so 45.20 and -5.20 make Koulu -40.00.
    const std::vector<std::string> rows = {
        "0,income,,25.1.2024,HOUSEHOLD,,2446.60,income:HOUSEHOLD,",
        "1,income,,25.1.2024,Tulot,,2500.10,income:HOUSEHOLD:Tulot,",
        "2,income,,25.1.2024,Palkka,,2500.10,income:HOUSEHOLD:Tulot:Palkka,",
        "3,receipt,1,25.1.2024,Palkka,tilisiirto,2500.10,income:HOUSEHOLD:Tulot:Palkka,2500.10",
        "1,expense,,31.1.2024,Menot,the money that goes,-50.50,expenses:HOUSEHOLD:Menot,",
        "2,expense,,31.1.2024,Ruoka,,-10.50,expenses:HOUSEHOLD:Menot:Ruoka,",
        "3,expense,,31.1.2024,Herkut,,-2.00,expenses:HOUSEHOLD:Menot:Ruoka:Herkut,",
        "4,receipt,5,31.1.2024,Lähikauppa,maito ja leipä,2.00,"
        "expenses:HOUSEHOLD:Menot:Ruoka:Herkut,-2.00",
        "3,receipt,4,31.1.2024,Lähikauppa,kortilla,12.50,expenses:HOUSEHOLD:Menot:Ruoka,-12.50",
        "2,expense,,5.3.2024,Koulu,,-40.00,expenses:HOUSEHOLD:Menot:Koulu,",
        "3,receipt,2,1.9.2024,Koulukirjat,,45.20,expenses:HOUSEHOLD:Menot:Koulu,-45.20",
        "3,receipt,3,5.3.2024,Palautus,,-5.20,expenses:HOUSEHOLD:Menot:Koulu,5.20",
        "1,expense,,31.1.2024,lääkkeet,,-3.00,expenses:HOUSEHOLD:lääkkeet,",
        "2,receipt,6,31.1.2024,Lähikauppa,a comment of the posting above,3.00,"
        "expenses:HOUSEHOLD:lääkkeet,-3.00",
    };
    EXPECT_EQ(rowsOf(made.nodes.front()), rows);
    const JournalImportCounts& counts = made.counts;
    EXPECT_EQ(counts.transactions, 6u);
    EXPECT_EQ(counts.receipts, 6u);
    EXPECT_EQ(counts.accounts, 8u);
    EXPECT_EQ(counts.transfers, 2u);
    EXPECT_EQ(counts.assertions, 1u);
    EXPECT_EQ(counts.periodicTransactions, 1u);
    EXPECT_EQ(counts.automatedTransactions, 1u);
    EXPECT_EQ(counts.renumbered, 4u);
    EXPECT_FALSE(counts.heapBytes);
}

// The line in a message is that of the fault itself: a posting's own line for a bad amount, but
// the transaction's first line when its postings do not balance.
TEST(JournalImport, WhatIsNoJournalIsAnErrorWithItsPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // An amount without a commodity does not cancel one in EUR, so 1 against -1 EUR is out of
    // balance. Control bytes appear as question marks in the message. The last case has an empty
    // error and must succeed: its include leaves the directory and comes back into it, so the
    // place it resolves to counts, not the dots in the path.
    for (const Case& c : std::vector<Case>{
             {"2024-01-01 x\n    expenses:a  1\n    assets:b  -2\n",
              "test.journal:1: the transaction \"x\" does not balance: its postings add up to "
              "-1.00"},
             {"2024-02-30 x\n", "test.journal:1: expected a date: 2024-2-30 is no day"},
             {"2023-02-29 x\n", "test.journal:1: expected a date: 2023-2-29 is no day"},
             {"24-01-01 x\n", "test.journal:1: expected a date as yyyy-mm-dd"},
             {"2024-01/01 x\n", "test.journal:1: expected a date as yyyy-mm-dd"},
             {"2024-01-01=2024-01-05 x\n", "test.journal:1: expected a blank after the date"},
             {"\n\n2024-01-01 x\n    expenses:a  1.234\n    assets:b\n",
              "test.journal:4: the amount 1.234 has more than two decimals"},
             {"2024-01-01 x\n    expenses:a  1 EUR\n    assets:b\n2024-01-02 y\n    "
              "expenses:a  $1\n    assets:b\n",
              "test.journal:5: a second commodity, $, after EUR: choose one with --commodity"},
             {"2024-01-01 x\n    expenses:a  1\n    assets:b  -1 EUR\n",
              "test.journal:1: the transaction \"x\" does not balance"},
             {"2024-01-01 x\n    expenses:a\n    assets:b\n",
              "test.journal:3: expected an amount: only one posting of a transaction may leave "
              "it out"},
             {"2024-01-01 x\n    expenses:a  1 @ 2 USD\n",
              "test.journal:2: expected an amount "
              "without a price"},
             {"2024-01-01 x\n    expenses:a  one\n",
              "test.journal:2: expected an amount after the account name, not \"one\""},
             {"2024-01-01 x\n    (budget)  1\n", "test.journal:2: expected an account name"},
             {"  indented\n", "test.journal:1: expected a transaction, a directive or a comment"},
             {"P 2024-01-01 EUR 1.1 USD\n", "test.journal:1: expected a transaction, a directive"},
             {"decimal-mark ;\n", "test.journal:1: expected \".\" or \",\" after decimal-mark"},
             {"2024-01-01 (7 x\n", "test.journal:1: expected a \")\" after the transaction's code"},
             {"\x01\x02garbage\n", "not \"??garbage\""},
             {"include nothing.journal\n",
              "test.journal:1: cannot include nothing.journal: no such file"},
             {"include ../journals/household.journal\n", ""},
         }) {
        const JournalTree made = treeOfText(c.text);
        if (*c.error == '\0') {
            EXPECT_EQ(made.error, "") << c.text;
            continue;
        }
        // A case may give just a part of the message, hence a search rather than a comparison.
        EXPECT_NE(made.error.find(c.error), std::string::npos) << c.text << made.error;
        EXPECT_TRUE(made.nodes.empty()) << c.text;
    }
}

TEST(JournalImport, IncludesStayInTheJournalsDirectoryAndDoNotLoop) {
    testsupport::ScratchDirectory scratch;
    std::filesystem::create_directory("books");
    testsupport::writeFile("outside.journal", "");
    // The loop takes two files and passes through a subdirectory, where ../loop.journal is
    // resolved from the including file's own directory. The message therefore names
    // sub/back.journal, the file in which the circle closes.
    testsupport::writeFile("books/loop.journal", "include sub/back.journal\n");
    std::filesystem::create_directory("books/sub");
    testsupport::writeFile("books/sub/back.journal", "include ../loop.journal\n");
    testsupport::writeFile("books/out.journal", "include ../outside.journal\n");
    // The target is relative to the link's directory, so it means the outside.journal next to
    // books. The link's own name lies inside books; following it is what shows that the file is
    // outside.
    std::filesystem::create_symlink("../outside.journal", "books/link.journal");
    testsupport::writeFile("books/linked.journal", "include link.journal\n");
    const std::pair<const char*, const char*> cases[] = {
        {"books/loop.journal",
         "sub/back.journal:1: cannot include ../loop.journal: it includes "
         "itself"},
        {"books/out.journal",
         "books/out.journal:1: cannot include ../outside.journal: it is outside the journal's "
         "directory"},
        {"books/linked.journal", "cannot include link.journal: it is outside"},
    };
    for (const auto& [journal, error] : cases) {
        const JournalImport imported = importJournalFile(journal, "OUT.mkp", {});
        EXPECT_NE(imported.error.find(error), std::string::npos) << imported.error;
        // A failed import must not leave an output file behind.
        EXPECT_FALSE(std::filesystem::exists("OUT.mkp"));
    }
    // This journal also includes itself in a circle, yet the error is about the output path: that
    // refusal comes ahead of the include error.
    EXPECT_EQ(importJournalFile("books/loop.journal", "books/loop.journal", {}).error,
              "books/loop.journal would replace the journal");
    // Which files are included is known only from reading the journal, so this refusal needs the
    // includes followed first.
    testsupport::writeFile("books/main.journal", "include sub/part.journal\n");
    testsupport::writeFile("books/sub/part.journal", "");
    EXPECT_EQ(importJournalFile("books/main.journal", "books/sub/part.journal", {}).error,
              "books/sub/part.journal would replace a file the journal includes");
}

// Codes our field holds are kept once; the others take the smallest numbers still free.
TEST(JournalImport, ReceiptNumbersAreTheCodesOrTheNextFreeNumbers) {
    std::string text;
    // All eight transactions share a date, so their receipts keep the order of the text and can be
    // compared by position.
    for (const char* code : {"(3)", "(3)", "(0)", "(40000)", "(A1)", "", "(1)", "(-5)"})
        text += std::string("2024-01-01 ") + code + " x\n    expenses:a  1\n    assets:b\n";
    const JournalTree made = treeOfText(text);
    ASSERT_EQ(made.error, "");
    std::vector<int> numbers;
    for (const AccountNode* node = made.nodes.front().firstChild->firstChild; node;
         node = node->nextSibling)
        numbers.push_back(node->receiptNumber);
    // Usable codes are reserved before free numbers are given out: the second receipt gets 2, not
    // 1, because the seventh has the code (1). With 1 and 3 taken, the other six receive 2, 4, 5,
    // 6, 7 and 8 in order.
    EXPECT_EQ(numbers, (std::vector<int>{3, 2, 4, 5, 6, 7, 1, 8}));
    // Counts codes that could not be kept: the repeated 3, 0, 40000, A1 and -5. The receipt
    // without a code gets a number too but is not counted.
    EXPECT_EQ(made.counts.renumbered, 5u);
}

TEST(JournalImport, OneCommodityIsChosenAndTheOthersSkipped) {
    const std::string text =
        "2024-01-01 x\n    expenses:a  1 EUR\n    assets:b\n"
        "2024-01-02 y\n    expenses:a  $2\n    assets:b\n"
        "2024-01-03 z\n    expenses:a  3 EUR\n    assets:b  -3 EUR\n";
    // The options hold the root's title first and the commodity second; no title is given, so the
    // root is TEST.
    const JournalTree made = treeOfText(text, {std::nullopt, "EUR"});
    ASSERT_EQ(made.error, "");
    EXPECT_EQ(made.counts.receipts, 2u);
    EXPECT_EQ(made.counts.otherCommodity, 1u);
    // The two EUR expenses, 1 and 3, give -4.00; the $2 adds nothing to the sum.
    EXPECT_EQ(rowsOf(made.nodes.front()).front(), "0,income,,1.1.2024,TEST,,-4.00,income:TEST,");
}

// A tree exported as a journal comes back field for field: receipts newest first (those of one
// day in tree order), accounts before receipts, every date with its year.
TEST(JournalImport, AnExportedTreeComesBackFieldForField) {
    AccountTreeBuilder nodes;
    // Colons, semicolons and double blanks have a meaning in a journal's syntax, so this title
    // cannot survive in an account name and has to come back from its tag.
    AccountNode* root = nodes.income(nullptr, "HOME:  ; SWEET");
    root->explanation.set("the year; all of it");
    root->date.set("1.1");
    AccountNode* costs = nodes.expense(root, "COSTS: FOOD");
    // An income account inside an expense account: its journal name starts with the other kind,
    // and the import must still put it back under COSTS: FOOD.
    AccountNode* refunds = nodes.income(costs, "REFUNDS");
    nodes.add(refunds, "DEPOSIT; BOTTLES", 9, 2.40)->date.set("29.2.2024");
    AccountNode* shop = nodes.expense(costs, "SHOP");
    shop->explanation.set("daily");
    // Listed in the order the import produces, newest first. RETURNED and BREAD share a day, and
    // RETURNED stays ahead although BREAD has the smaller number.
    for (const auto& [title, number, sum, date] :
         std::vector<std::tuple<const char*, int, double, const char*>>{
             {"MILK", 7, 1.25, "3.3.2024"},
             {"RETURNED", 6, -12.00, "29.2.2024"},
             {"BREAD", 5, 3.10, "29.2.2024"},
             {"FIRST", 1, 0.01, "1.1.2024"}}) {
        nodes.add(shop, title, static_cast<std::int16_t>(number), sum)->date.set(date);
    }
    // No posting mentions this account, which has neither title nor receipts, so it can come back
    // through its declaration alone.
    nodes.expense(costs, "");
    AccountNode* salary = nodes.income(root, "SALARY");
    nodes.add(salary, "JANUARY", 2, 2500.10)->date.set("25.1.2024");
    std::vector<AccountNode*> preorder;
    tree::forEachPreorder(root, [&](AccountNode& node) { preorder.push_back(&node); });
    // Walking the preorder backwards reaches every child before its parent, so accountTotal adds
    // up sums that are already set.
    for (auto node = preorder.rbegin(); node != preorder.rend(); ++node)
        if (accounts::isAccount(**node)) (*node)->sum = accounts::accountTotal(**node);

    const Journal journal = *journalOfTree(*root, 2024).journal;
    // The root's title is passed as typed, since without it the root would be named after the
    // file.
    const JournalTree made = treeOfText(journal.text, {"HOME:  ; SWEET", std::nullopt});
    ASSERT_EQ(made.error, "") << journal.text;
    EXPECT_EQ(rowsOf(made.nodes.front()), rowsOf(*root)) << journal.text;
    // Every receipt has its own number within the field's range, so each code is kept.
    EXPECT_EQ(made.counts.renumbered, 0u);
}

TEST(JournalImport, TheDemoHouseholdComesBackButForTheYearsOfItsDates) {
    testsupport::ScratchDirectory scratch;
    const std::string demo = std::string(KS_TEST_DATA_DIR) + "/../data/demo/saldoma/KOTI.mkp";
    LoadedTree<AccountNode> loaded;
    FileError error;
    ASSERT_TRUE(loadTreeFile(demo, loaded, error)) << error.message;
    // The year given here completes dates without one and must agree with the ".2026" inserted
    // below.
    const Journal journal = *journalOfTree(*loaded.root, 2026).journal;
    const std::string title(withoutOuterBlanks(core::nameFieldView(loaded.root->title)));
    const JournalTree made = treeOfText(journal.text, {title, std::nullopt});
    ASSERT_EQ(made.error, "");
    std::vector<std::string> before = rowsOf(*loaded.root), after = rowsOf(made.nodes.front());
    // Stops the test on a difference in length, as the loop indexes both lists with one row
    // number.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t row = 0; row < before.size(); ++row) {
        // Account rows must match exactly: their dates travel as typed in a tag and gain no year.
        if (before[row].find(",receipt,") == std::string::npos) {
            EXPECT_EQ(after[row], before[row]);
            continue;
        }
        // 4,receipt,43,17.7,HUVIPUISTO,... comes back as 4,receipt,43,17.7.2026,HUVIPUISTO,...
        const std::size_t numberEnd = before[row].find(',', before[row].find(",receipt,") + 9);
        // The 9 is the length of ",receipt,", so numberEnd is the comma after the number and the
        // next comma ends the date. In 4,receipt,43,17.7,HUVIPUISTO these are positions 12 and 17,
        // and the year goes in at 17.
        std::string expected = before[row];
        expected.insert(before[row].find(',', numberEnd + 1), ".2026");
        EXPECT_EQ(after[row], expected);
    }
}

}  // namespace
}  // namespace exchange
