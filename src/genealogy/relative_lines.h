#pragma once
// The lists of a person's relatives that the kinship search and the tree view write. Children,
// the chain of generations and siblings get the short relative line: the name, the date of
// birth and, for the dead, the date of death. Cousins and second cousins get person lines.
namespace tree {
struct PersonNode;
}

namespace genealogy {

// One line per child, from firstChild along nextSibling, in light red: the name (30
// characters), the date of birth right-aligned in 12 columns and, when the person is dead,
// " - " and the date of death. With printCopy each child also goes to the printer as the name,
// two blanks, the date of birth, " - " and the date of death. No children, no lines.
void listChildren(const tree::PersonNode& person);

// The same lines for the person and every ancestor up to the root.
void listChain(const tree::PersonNode& person);

// The same lines for the siblings, each adding 1 to the list's line counter; the colour ends
// light grey.
void listSiblings(const tree::PersonNode& person);

// One person line per cousin, and per second cousin. Esc at their page prompts does not
// shorten these lists.
void listCousins(const tree::PersonNode& person);
void listSecondCousins(const tree::PersonNode& person);

}  // namespace genealogy
