#pragma once
// The list line of one account or entry that saldoma's lists of nodes share.
#include <string>

namespace tree {
struct AccountNode;
}

namespace accounts {

// What the node is, as the list line ends: "   receipt number:  " and the number for a receipt
// numbered above 0, "  INCOME ACCOUNT" or "  EXPENSE ACCOUNT" for an account; nothing for an
// entry with another negative number.
std::string listLineEnding(const tree::AccountNode& node);

// The line: the title, ": ", the sum and the ending.
std::string listLineText(const tree::AccountNode& node);

// Counts the line, with the page prompt before every 22nd; after Esc there the list writes no
// more lines. Otherwise writes, in light red, the title, ": ", the sum and the ending, and with
// printCopy the same line to the printer. True when the line was written.
bool listLine(const tree::AccountNode& node);

}  // namespace accounts
