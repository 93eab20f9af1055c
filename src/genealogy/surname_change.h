#pragma once
// EXTRA, the row four below HELP: a surname changed to another in the names of the whole family.
// Only the names change; the FATHER/MOTHER, MOTHER/FATHER and SPOUSE texts keep the old surname.
#include "core/short_string.h"

namespace tree {
struct PersonNode;
}

namespace genealogy {

// Rewrites the name of every person of the branch of `node`: at the first position (1 to 29)
// where the name's next five characters equal the first five of `oldSurname` (blanks included
// when it is shorter), the new surname goes in and the rest of the name becomes blanks. The new
// surname is written up to its last non-blank character and no further than the 30th column.
void replaceSurname(tree::PersonNode* node, const core::NameField& oldSurname,
                    const core::NameField& newSurname);

// Asks for the old and the new surname and renames the whole family. A blank answer to either
// question ends the command with nothing changed.
void renameSurname();

}  // namespace genealogy
