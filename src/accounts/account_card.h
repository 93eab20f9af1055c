#pragma once
// VIEW / ** LIST SEARCH of saldoma: the account card screen. Its list holds every node of the
// tree as its title index entry; a click on an entry shows that node's card.
#include "view/list_search_screen.h"

namespace tree {
struct AccountNode;
}

namespace accounts {

// The card of a node, line 1 first: what kind of node it is (blank for an entry), its title,
// explanation and sum, its children with their sums and receipt numbers, the chain of accounts
// up to the root with their sums, and, when it has children, the indented tree below it. Lines
// are CP437, at most 60 characters. In Finnish the sums of the data line, the child lines and
// the chain carry " mk".
view::ScreenLines accountCardLines(const tree::AccountNode& node);

// The list of the screen after buildTitleIndex: title index entries 1 to the list length, which
// is the node count (at least 30) plus one, so line 1 is the blank entry.
view::ListSearchContent accountCardList();

// Runs the screen. Nothing in the tree changes.
void accountCardScreen();

}  // namespace accounts
