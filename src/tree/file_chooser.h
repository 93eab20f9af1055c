#pragma once
// OPEN (and combining): the list of tree files of the current directory with their dates and
// record counts, chosen by pointer, arrow keys or a typed name, and the loading of the chosen
// file into the tree (or, when combining, into a separate branch).
#include <string>

namespace tree {

struct PersonNode;
struct AccountNode;

template <typename Node>
void chooseAndLoad();

// The tree file of that name opened as the chooser opens a file chosen in it (the command
// line's file): the tree replaced, the name kept, the warnings of a file loaded in part.
// False, with nothing changed, when it cannot be opened or holds no root.
template <typename Node>
bool openByName(const std::string& dosName);

}  // namespace tree
