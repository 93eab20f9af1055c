#pragma once
// SAVE, SAVE AS and the save offered by OPEN and QUIT: the name prompt, the progress listing,
// the count, and the copy of the notes when the tree gets a new name.
namespace tree {

struct PersonNode;
struct AccountNode;

template <typename Node>
void saveDialog();

}  // namespace tree
