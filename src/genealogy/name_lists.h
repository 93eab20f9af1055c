#pragma once
// kantelvo's lists of persons: in alphabetical order, the living ones, in tree order, and those
// whose name contains a typed part. They write on the text screen, page by page, and copy
// their lines to the printer while printCopy is set.
#include <vector>

#include "core/short_string.h"

namespace tree {
struct PersonNode;
}

namespace genealogy {

// EXTRA / ALPHAB. LIST: every name table entry, the blank first one included, 50 ms apart,
// with "press ENTER for more" before every 22nd line; then the counts of persons and of the
// living.
void alphabeticalList();

// EXTRA / ALPH.LIST,LIVING and A L L + PRINT: the living persons in alphabetical order, one
// person line each, then their count. Reads printCopy, which the menu row sets; sets
// quietSearch while the name tables are built.
void livingList();
// The persons livingList lists, in its order: for each name table entry the first person in
// preorder of that name, when that person is living. Pre: buildNameTables has run.
std::vector<const tree::PersonNode*> livingPersonsInTableOrder();

// VIEW / LIST ON SCREEN: asks whether to print, then lists every person in preorder; a key
// waiting during the walk is read, and Esc stops the listing. Then the counts. Sets printCopy
// for the length of the list when the user has it printed.
void listOnScreen();

// EXTRA / SEARCH BY STRING and S B S + PRINT: asks for a part of a name until it is left
// blank, and lists each person (or each living person) whose name contains it once.
void partNameSearch();
// True when the name holds, at some position, the first `length` characters of the part.
bool containsPart(const core::NameField& name, const core::NameField& part, std::size_t length);

}  // namespace genealogy
