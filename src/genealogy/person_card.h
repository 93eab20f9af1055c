#pragma once
// VIEW / ** LIST SEARCH of kantelvo: the list of every person in alphabetical order and the card
// of the person clicked in it.
#include "view/list_search_screen.h"

namespace tree {
struct PersonNode;
}

namespace genealogy {

// The card of a person, line 1 first: the name, the dates, the parents (not for the root), the
// spouse, the free text, the children, the siblings, the chain of generations up to the root
// and, when there are children, the indented tree of all descendants. Lines are CP437, at most
// 80 characters.
view::ScreenLines personCardLines(const tree::PersonNode& person);

// The list after buildNameTables: name table entries 1 to the list length, which is the
// person count (at least 30) plus one, so line 1 is the blank entry.
view::ListSearchContent personCardList();

// Runs the screen; a right click on a name opens that person's form.
void listSearchScreen();

}  // namespace genealogy
