#pragma once
// An account tree as a table for spreadsheets: comma-separated values, one row per node.
#include <string>

#include "tree/nodes.h"

namespace exchange {

// A header row, then one row per node in preorder: depth (0 for the root), kind (income,
// expense or receipt), receipt number (receipts only), date, title, explanation, and the sum
// with two decimals and "." as the decimal point. UTF-8, rows ended by CR LF, a field quoted
// when it holds a comma, a quote or a line end, quotes inside doubled. A text that begins with
// "=", "+", "-" or "@", which a spreadsheet would take for a formula, has a "'" put before it.
std::string csvOfTree(const tree::AccountNode& root);

}  // namespace exchange
