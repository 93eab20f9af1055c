#pragma once
// The commands that bring the person form up from the menus: the first root of a new tree,
// adding a person, changing a person found by name, and an older root above the present one.
namespace genealogy {

// FILE / NEW, after the old tree was discarded: the root prompt, then the form in root mode.
// False when Esc declined or no name was entered; treeRoot is the entered person otherwise.
bool firstRoot();

// EDIT / ADD A PERSON, and the tree view's add: refused below the add reserve (false, after the
// message); otherwise the form adds a child.
bool addPerson();

// EDIT / CHANGE NOTES: asks for a name until a person is found (then the form changes it) or
// the name is left blank.
void changePersonByName();

// EDIT / ADD NEW ROOT: after the present root has been named right, the form makes the new
// root, which gets the present root as its only child.
void addOlderRoot();

}  // namespace genealogy
