#pragma once
// saldoma's lists of nodes: every node in tree order, the nodes whose title holds a typed part,
// and the alphabetical index of the titles. They write on the text screen, page by page, and
// copy their lines to the printer while printCopy is set. They change nothing in the tree.
namespace accounts {

// VIEW / LIST ON SCREEN and LIST + PRINT: after the start prompt, every node in preorder with
// its sum; a key waiting during the walk is read, and Esc stops the listing. Then the accounts
// and the receipts among the lines written.
void listAllNodes();

// EXTRA / SEARCH BY STRING and S B S + PRINT: asks for a part of a title until it is left
// empty, and lists each node once for every position at which its title holds the part.
void searchByTitlePart();

// EXTRA / ALPHAB. LIST: the title index, the blank first entry included, 50 ms apart, with
// "press ENTER for more" before every 22nd line; then the accounts and the entries.
void alphabeticalTitles();

}  // namespace accounts
