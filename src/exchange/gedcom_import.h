#pragma once
// A family tree from a GEDCOM file: the descendants of one individual, each once, with names
// that are all different, as the tree file keeps them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "exchange/gedcom_records.h"
#include "platform/dos_files.h"
#include "tree/nodes.h"

namespace exchange {

struct ImportCounts {
    std::size_t personsWritten = 0;
    std::size_t outsideBranch = 0;  // individuals of the file that are not in the tree
    std::size_t namesMadeUnique = 0;
    std::size_t namesShortened = 0;       // longer than the field: given names made initials
    std::size_t repeatedDescendants = 0;  // times a descendant was reached again
    std::size_t notesCut = 0;             // persons whose notes did not fit the ten lines
    std::size_t datesInText = 0;          // dates the date fields could not hold whole
    std::size_t factsInText = 0;          // sex, places, marriages... written as lines of the text
    std::size_t factsDropped = 0;         // such lines that did not fit in the ten
    std::vector<std::string> pictures;    // the PCX pictures of OBJE FILEs, now first text lines
    std::size_t picturesLeftOut = 0;      // OBJE FILEs of other pictures
};

struct ImportedTree {
    std::vector<tree::PersonNode> persons;  // in preorder, linked; the root comes first
    ImportCounts counts;
};

struct ImportWrite {
    ImportCounts counts;
    bool saved = false;   // false: the file could not be written, and an old one is as it was
    std::string failure;  // then why, as ": No space left on device"
};

// The individual whose identifier is `xref`, written with or without its @ signs.
std::optional<std::size_t> individualNamed(const GedcomFile& file, std::string_view xref);

// The descendants of the individual become the tree, in the order of each person's families
// (FAMS) and of each family's children (CHIL). A person reached again through a second line
// of descent keeps the first place in that order only. A name that an earlier person has
// already is followed by the birth year, or by a number from 2 on, as far as it makes the
// name new. FATHER/MOTHER names the parent in the tree and MOTHER/FATHER the other partner of
// the family through which the person came; SPOUSE names the other partner of the person's
// first family that has one. The root has the partners of its parents' family, if the file
// gives them, as FATHER/MOTHER and MOTHER/FATHER.
// Pre: `root` is an index of file.individuals.
ImportedTree importDescendants(const GedcomFile& file, std::size_t root,
                               core::Language language = core::Language::english);

// The same tree written to a tree file as it is made, person by person, without the whole tree
// in memory.
ImportWrite writeDescendants(const GedcomFile& file, std::size_t root,
                             const platform::HostPath& path,
                             core::Language language = core::Language::english);

}  // namespace exchange
