#pragma once
// The records of a lineage-linked GEDCOM file that a family tree is made of: individuals with
// their name, birth, death and notes, and families that join partners and their children.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/index_lists.h"

namespace exchange {

// A part of the file's text by its place, in half the room of a view: a file of millions of
// short lines then holds little more than its text. Texts are below 4 GB (readGedcomRecords).
struct TextSpan {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool empty() const { return length == 0; }
};

// Values are parts of the file's text (UTF-8), as written: "@" may stand doubled.
struct GedcomIndividual {
    TextSpan xref;                  // without its @ signs
    std::string_view name;          // the first NAME: "Given /Surname/", or its GIVN and SURN
    TextSpan birthDate;             // the DATE of the first birth that has one
    TextSpan deathDate;             // the DATE of the first death that has one
    TextSpan birthText, deathText;  // a _TXT beside it: the date as a tree of ours had it
    std::uint32_t firstNote = 0;    // the individual's NOTEs: GedcomFile::notes from here...
    std::uint32_t endOfNotes = 0;   // ...to before here
    std::uint32_t firstFact = 0;    // its facts: GedcomFile::facts from here...
    std::uint32_t endOfFacts = 0;   // ...to before here
    bool died = false;              // a death is recorded, with a date or without
};

struct GedcomFamily {
    TextSpan xref;
    TextSpan marriageDate, marriagePlace;  // of its first MARR
};

// What the tree has no field for, as a person's lines keep it.
enum class FactKind : std::uint8_t {
    sex,
    birthPlace,
    deathPlace,
    christeningDate,
    christeningPlace,
    burialDate,
    burialPlace,
    occupation,
    title,
    residence,
    picture,  // the FILE of an OBJE
};

// One such fact of an individual: the value of its line.
struct GedcomFact {
    std::uint32_t individual;
    FactKind kind;
    TextSpan value;
};

// One NOTE: lines of GedcomFile::noteParts from `begin` to before `end`.
struct GedcomNote {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
};

// A NOTE value, or a CONT line (a new line) or CONC line (more of the line before).
struct GedcomNotePart {
    std::uint32_t offset = 0;
    std::uint32_t length : 31 = 0;
    std::uint32_t newLine : 1 = 1;
};

struct GedcomFile {
    std::unique_ptr<const std::string> text;  // what the values are parts of
    std::string_view at(TextSpan span) const { return {text->data() + span.offset, span.length}; }

    std::deque<std::string> composedNames;      // names made of GIVN and SURN
    std::vector<GedcomIndividual> individuals;  // in file order
    std::vector<GedcomFamily> families;         // in file order
    // Links, made from both of their ends: a family that lists a child whose FAMC is missing
    // still has that child. Each list first holds what its owner names itself, in its order,
    // then what only the other end names, in file order.
    IndexLists childOf;             // for each individual: the families it is a child of (FAMC)
    IndexLists partnerIn;           // for each individual: the families it is a partner in (FAMS)
    IndexLists partners;            // for each family: HUSB and WIFE
    IndexLists children;            // for each family: CHIL
    std::vector<GedcomNote> notes;  // the NOTEs of individuals, by pointer or not
    std::vector<GedcomFact> facts;  // in file order, so each individual's lie together
    // A deque, so a file of many note lines never holds two copies of them while it grows.
    std::deque<GedcomNotePart> noteParts;
    std::string_view rootXref;        // of the header's _ROOT, without its @ signs: a tree's root
    std::size_t unreadableLines = 0;  // lines skipped: no GEDCOM line, or out of place
    std::size_t brokenPointers = 0;   // pointers to records that are not there
};

// The longest text readGedcomRecords reads: its places are 32-bit numbers.
inline constexpr std::size_t longestGedcomText = 0xFFFF'FFFFu;

// Reads the records of a GEDCOM text (UTF-8, see character_sets.h) of at most
// longestGedcomText bytes; nothing when the text does not begin with a 0 HEAD line. Reading
// stops at 0 TRLR. Any text reads: lines that make no sense where they stand are skipped and
// pointers to nothing are dropped.
std::optional<GedcomFile> readGedcomRecords(std::string utf8);

// The lines of the individual's notes, one NOTE after the other: the first `mostLines`, and
// when more follow, the next one with any text but blanks, so a caller can tell that the notes
// go on (a note of a million lines is not copied whole for the ten a tree keeps).
std::vector<std::string> noteLinesOf(const GedcomFile& file, std::size_t individual,
                                     std::size_t mostLines);

}  // namespace exchange
