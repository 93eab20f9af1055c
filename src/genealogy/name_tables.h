#pragma once
// The name tables that the alphabetical lists and the person card are built from
// (state().nameTable and nodeTable), and the candidate names shown after a failed search.
namespace genealogy {

// Rebuilds the tables from treeRoot: entry 1 stays blank, entries 2 to personCount + 1 hold
// every person's name in CP437 byte order (equal names in preorder), a dead person's with "*"
// in its 30th column, each beside its node; later entries are blank. Counts personCount and
// livingCount. The tables keep minimumNameTableEntries entries, more when the tree needs them.
void buildNameTables();

// After buildNameTables, for the name in searchName: every table entry that begins with its
// first character (with its first two, when the second is not a blank), followed by " ?", then
// "type the name right"; from the tree view (fromTreeView) as graphics text. A blank name shows
// nothing. Ends with a 500 ms pause.
void nameSuggestions();

}  // namespace genealogy
