/*
 * Checks the comma-separated export of an account tree in two ways, by meaning and by exact bytes.
 * One test builds a small tree, exports it and parses the text with the reader written here, which
 * shares no code with the exporter, so quoting and line ends have to survive the round trip. The
 * other compares the raw output, because a parsed row no longer shows which fields stood in
 * quotes.
 */
#include "exchange/csv_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "support/account_tree_builder.h"

namespace exchange {
namespace {

using accounts::testing::AccountTreeBuilder;
using Rows = std::vector<std::vector<std::string>>;

// A reader of comma-separated values as RFC 4180 describes them: records end in CR LF, a field
// in quotes may hold commas, quotes (doubled) and line ends.
Rows readCsv(const std::string& text) {
    // There is always one open row at the back, and each CR LF opens the next. Text that ends
    // properly therefore leaves one empty row, which is dropped before the return.
    Rows rows(1);
    std::string field;
    // quoted stays true after the closing quote until the field ends, so a later quote in the same
    // field is kept as a character and does not open a second quoted part.
    bool quoted = false, inQuotes = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (inQuotes) {
            if (character != '"') {
                field += character;
            } else if (at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                // Stepping over the second quote of a pair keeps it from closing the field: three
                // quotes at the end of a field give one quote and then the close.
                ++at;
            } else {
                inQuotes = false;
            }
        } else if (character == '"' && field.empty() && !quoted) {
            inQuotes = quoted = true;
        } else if (character == ',') {
            rows.back().push_back(field);
            field.clear();
            quoted = false;
        } else if (character == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            rows.back().push_back(field);
            field.clear();
            quoted = false;
            rows.emplace_back();
            ++at;
        } else {
            EXPECT_NE(character, '\n') << "a line end outside quotes without CR";
            field += character;
        }
    }
    EXPECT_TRUE(field.empty() && rows.back().empty()) << "the last row has no CR LF";
    rows.pop_back();
    return rows;
}

TEST(CsvExport, TheRowsReadBackAsTheTreeHasThem) {
    AccountTreeBuilder nodes;
    tree::AccountNode* root = nodes.income(nullptr, "HOME");
    root->sum = tree::fromDouble(-8.5).value();
    root->explanation.set("the year 2024");
    tree::AccountNode* food = nodes.expense(root, platform::toCp437("RUOKA, JUOMA & \"HERKUT\""));
    food->sum = tree::fromDouble(-1234.5).value();
    tree::AccountNode* receipt = nodes.add(food, platform::toCp437("MAITO ÄÖ"), 17, 1226.0);
    receipt->date.set("3.11.2024");
    receipt->explanation.set("=HYPERLINK(\"x\")");
    nodes.add(food, "-5 OFF", 18, 8.5)->explanation.set("@home +1");
    const Rows rows = readCsv(csvOfTree(*root));
    // The amount column is filled for receipts only and turns the sign inside an expense account:
    // 1226.00 becomes -1226.00. A receipt names the account that holds it. Texts that begin with
    // =, - or @ come back with an apostrophe in front, which keeps a spreadsheet from taking them
    // as formulas, while negative sums stay plain numbers.
    const Rows expected = {
        {"depth", "kind", "receipt number", "date", "title", "explanation", "sum", "account",
         "amount"},
        {"0", "income", "", "3.11", "HOME", "the year 2024", "-8.50", "income:HOME", ""},
        {"1", "expense", "", "3.11", "RUOKA, JUOMA & \"HERKUT\"", "", "-1234.50",
         "expenses:HOME:RUOKA, JUOMA & \"HERKUT\"", ""},
        {"2", "receipt", "17", "3.11.2024", "MAITO ÄÖ", "'=HYPERLINK(\"x\")", "1226.00",
         "expenses:HOME:RUOKA, JUOMA & \"HERKUT\"", "-1226.00"},
        {"2", "receipt", "18", "3.11", "'-5 OFF", "'@home +1", "8.50",
         "expenses:HOME:RUOKA, JUOMA & \"HERKUT\"", "-8.50"},
    };
    EXPECT_EQ(rows, expected);
}

TEST(CsvExport, OnlyFieldsThatNeedQuotesHaveThem) {
    AccountTreeBuilder nodes;
    tree::AccountNode* root = nodes.income(nullptr, "A, B");
    // The comma in the title also reaches the account path, so both are quoted. Empty fields stay
    // bare, and the empty amount leaves a comma right before the CR LF.
    EXPECT_EQ(csvOfTree(*root),
              "depth,kind,receipt number,date,title,explanation,sum,account,amount\r\n"
              "0,income,,3.11,\"A, B\",,0.00,\"income:A, B\",\r\n");
}

}  // namespace
}  // namespace exchange
