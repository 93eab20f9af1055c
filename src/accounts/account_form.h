#pragma once
// The account and receipt form: the one screen on which a node's date, receipt number, title,
// explanation and sum are typed. The receipt number decides what the node is: 0 an income
// account, -1 an expense account, anything else an entry.
namespace accounts {

// Runs the form on currentNode, or, with addingChild set, on a new node dated today. Keys and
// left clicks move between the fields, type them and clear them. Accepting (F9, or a click on
// OK) writes the values into the node, links a new node at the head of chosenParent's children
// (clearing addingChild), brings the sums up to date and sets treeChanged. Leaving (Esc, or a
// click on Exit) changes nothing, and a new node is dropped: currentNode is as it was before.
// Either way the screen ends cleared white on black and, when the graphics library has been
// initialised, back in the graphics mode of the tree view.
// Pre: the caller has switched to the text screen; in the adding mode chosenParent is the
// account the new node goes under.
void accountForm();

}  // namespace accounts
