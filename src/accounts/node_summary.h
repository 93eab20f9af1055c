#pragma once
// The short summary of one account or entry that the views, the lists and the searches show.
namespace tree {
struct AccountNode;
}

namespace accounts {

// Clears the text screen and writes, from row 2: what the node is, its date, its title with
// the explanation, and its sum. With printCopy set the same summary goes to the printer.
// The cursor is left at the start of row 6, where the callers' child lists begin.
void showNode(const tree::AccountNode& node);

}  // namespace accounts
