#pragma once
// VIEW / SEARCH and SEARCH + PRINT: a person found by name, with the children, the chain of
// generations, the siblings, the cousins and the second cousins, page by page.
namespace genealogy {

// Asks for names until one is left blank (or Esc). A name in the tree shows the person and the
// relatives; a name not in the tree lists the candidates. With printCopy set everything is
// also printed.
void searchPerson();

}  // namespace genealogy
