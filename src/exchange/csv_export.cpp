/*
 * Builds the CSV text in memory in one preorder walk of an account tree. Each node is first
 * entered into AccountPaths, which then gives the account column and tells whether a receipt's
 * amount is negated. Texts from the tree go through textField, which trims, converts and quotes
 * them.
 */
#include "exchange/csv_export.h"

#include <string_view>

#include "accounts/account_sums.h"
#include "accounts/sum_format.h"
#include "exchange/account_paths.h"
#include "exchange/outside_text.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

std::string field(std::string_view value) {
    // A value without special characters stays bare; otherwise a"b becomes "a""b".
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
    std::string quoted = "\"";
    for (char character : value) {
        if (character == '"') quoted += '"';
        quoted += character;
    }
    return quoted + "\"";
}

// The "'" is put in before the quoting, so that it lands inside the quotes: =A1,B2 becomes
// "'=A1,B2".
std::string textField(std::string_view cp437) {
    std::string text = glyphsAsUtf8(withoutOuterBlanks(cp437));
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        text.insert(0, 1, '\'');
    return field(text);
}

// Accounts carry a mark in place of a receipt number, so that one field tells the kind.
std::string kindOf(const tree::AccountNode& node) {
    if (node.receiptNumber == tree::incomeAccountMark) return "income";
    if (node.receiptNumber == tree::expenseAccountMark) return "expense";
    return "receipt";
}

// A receipt's amount as the money went: income positive, an expense negative.
std::string signedAmount(const tree::AccountNode& receipt, bool expense) {
    std::string amount(withoutOuterBlanks(accounts::formatSum(receipt.sum)));
    return expense ? negatedAmount(amount) : amount;
}

}  // namespace

std::string csvOfTree(const tree::AccountNode& root) {
    std::string csv = "depth,kind,receipt number,date,title,explanation,sum,account,amount\r\n";
    AccountPaths paths;
    tree::walkPreorderWithDepthUntil(
        &root, [&csv, &paths](const tree::AccountNode& node, int depth) {
            // Must come before account() and isExpense() are asked for this row.
            paths.enter(node, static_cast<std::size_t>(depth));
            const std::string kind = kindOf(node);
            csv += std::to_string(depth) + "," + kind + ",";
            if (kind == "receipt") csv += std::to_string(node.receiptNumber);
            csv += "," + textField(node.date.text()) + "," +
                   textField(core::nameFieldText(node.title)) + "," +
                   textField(node.explanation.text()) + "," +
                   std::string(withoutOuterBlanks(accounts::formatSum(node.sum))) + "," +
                   field(paths.account()) + ",";
            // Left empty for accounts, so that adding up the column counts each receipt once.
            if (!accounts::isAccount(node)) csv += signedAmount(node, paths.isExpense());
            csv += "\r\n";
            return false;
        });
    return csv;
}

}  // namespace exchange
