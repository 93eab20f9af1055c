#pragma once
// OPEN (and combining): the list of tree files of the current directory with their dates and
// record counts, chosen by pointer, arrow keys or a typed name, and the loading of the chosen
// file into the tree (or, when combining, into a separate branch).
namespace tree {

struct PersonNode;
struct AccountNode;

template <typename Node>
void chooseAndLoad();

}  // namespace tree
