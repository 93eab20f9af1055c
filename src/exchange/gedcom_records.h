#pragma once
// The records of a lineage-linked GEDCOM file that a family tree is made of: individuals with
// their name, birth, death and notes, and families that join partners and their children.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// Texts are UTF-8, with the @@ of the file already read as @.
struct GedcomIndividual {
    std::string xref;                    // without its @ signs
    std::string name;                    // the first NAME: "Given /Surname/", or its GIVN and SURN
    std::string birthDate;               // the DATE of the first birth that has one
    std::string deathDate;               // the DATE of the first death that has one
    bool died = false;                   // a death is recorded, with a date or without
    std::vector<std::string> noteLines;  // the notes, one NOTE after the other
    // Indices into GedcomFile::families, in the order of the individual's FAMC and FAMS lines,
    // then of the families that name the individual without a line of its own.
    std::vector<std::size_t> childOf;
    std::vector<std::size_t> partnerIn;
};

struct GedcomFamily {
    std::string xref;
    // Indices into GedcomFile::individuals: HUSB and WIFE (then individuals whose FAMS names
    // the family), and CHIL (then individuals whose FAMC names it), in file order.
    std::vector<std::size_t> partners;
    std::vector<std::size_t> children;
};

struct GedcomFile {
    std::vector<GedcomIndividual> individuals;  // in file order
    std::vector<GedcomFamily> families;         // in file order
    std::size_t unreadableLines = 0;            // lines skipped: no GEDCOM line, or out of place
    std::size_t brokenPointers = 0;             // pointers to records that are not there
};

// Reads the records of a GEDCOM text (UTF-8, see character_sets.h); nothing when the text
// does not begin with a 0 HEAD line. Reading stops at 0 TRLR. Any text reads: lines that make
// no sense where they stand are skipped, pointers to nothing are dropped, and every link is
// made from both of its sides, so a family that lists a child whose FAMC is missing still has
// that child.
std::optional<GedcomFile> readGedcomRecords(std::string_view utf8);

}  // namespace exchange
