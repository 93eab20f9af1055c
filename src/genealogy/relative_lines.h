#pragma once
// The short lines of a person's relatives that the kinship search and the tree view write: the
// name, the date of birth and, for the dead, the date of death.
namespace tree {
struct PersonNode;
}

namespace genealogy {

// One line per child, from firstChild along nextSibling, in light red: the name (30
// characters), the date of birth right-aligned in 12 columns and, when the person is dead,
// " - " and the date of death. With printCopy each child also goes to the printer as the name,
// two blanks, the date of birth, " - " and the date of death. No children, no lines.
void listChildren(const tree::PersonNode& person);

}  // namespace genealogy
