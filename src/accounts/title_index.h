#pragma once
// The alphabetical index of every title in the tree, with the counters the lists and the account
// card share, kept in the program state. It is rebuilt by buildTitleIndex when a command needs
// it and is not kept up to date otherwise.
#include <cstddef>
#include <string>
#include <vector>

#include "core/short_string.h"

namespace accounts {

// The entries the index always has. A tree of more nodes than fit beside the blank first entry
// makes it longer.
inline constexpr std::size_t titleIndexEntries = 1000;

// Entry 1 is titleIndex()[0]. After a build: entry 1 is 30 blanks; entries 2 to nodeCount + 1
// are, sorted, one per node: its 30-character title, " , " and its receipt number in decimal;
// every later entry is 30 blanks. Entries are CP437.
const std::vector<std::string>& titleIndex();

// Nodes in the tree and nodes without children, as counted by the last build. The lists reset
// and count them again themselves.
int& nodeCount();
int& leafCount();

// Rebuilds the index and the counters from treeRoot. The order is that of the character codes,
// a text that is the beginning of a longer one sorting first, so a title B comes before BA (the
// blank that pads B is below A). The sort is stable: equal entries keep their preorder.
void buildTitleIndex();

// After a failed search from the tree view: draws, as graphics text, each index entry that
// begins with the typed title's first character (or its first two, when it has more than one),
// followed by " ?", then " TYPE THE NAME RIGHT ! ", and keeps them shown for 500 ms. Nothing
// happens for an empty title.
void suggestTitles(const core::NameField& typedTitle);

}  // namespace accounts
