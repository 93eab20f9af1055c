/*
 * Builds the table in one string during a single preorder walk, where depth and kind place each
 * node. Texts pass through textField, which converts them to UTF-8, guards against formulas and
 * then quotes; numbers are written directly.
 */
#include "exchange/csv_export.h"

#include <string_view>

#include "accounts/sum_format.h"
#include "exchange/outside_text.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

// Quotes only where needed: a "b" becomes "a ""b""", while plain text is unchanged.
std::string field(std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
    std::string quoted = "\"";
    for (char character : value) {
        if (character == '"') quoted += '"';
        quoted += character;
    }
    return quoted + "\"";
}

std::string textField(std::string_view cp437) {
    std::string text = glyphsAsUtf8(withoutOuterBlanks(cp437));
    // Runs after the blanks are trimmed and before quoting, so " =1,2" is caught too and ends as
    // "'=1,2" with the apostrophe inside the quotes.
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        text.insert(0, 1, '\'');
    return field(text);
}

// receiptNumber doubles as the mark of an account, so any other value means a receipt.
std::string kindOf(const tree::AccountNode& node) {
    if (node.receiptNumber == tree::incomeAccountMark) return "income";
    if (node.receiptNumber == tree::expenseAccountMark) return "expense";
    return "receipt";
}

}  // namespace

std::string csvOfTree(const tree::AccountNode& root) {
    std::string csv = "depth,kind,receipt number,date,title,explanation,sum\r\n";
    tree::walkPreorderWithDepthUntil(&root, [&csv](const tree::AccountNode& node, int depth) {
        const std::string kind = kindOf(node);
        csv += std::to_string(depth) + "," + kind + ",";
        if (kind == "receipt") csv += std::to_string(node.receiptNumber);
        // The sum bypasses textField, which would put an apostrophe before a leading minus sign.
        csv += "," + textField(node.date.text()) + "," +
               textField(core::nameFieldText(node.title)) + "," +
               textField(node.explanation.text()) + "," +
               std::string(withoutOuterBlanks(accounts::formatSum(node.sum))) + "\r\n";
        // False keeps the walk going to the last node.
        return false;
    });
    return csv;
}

}  // namespace exchange
