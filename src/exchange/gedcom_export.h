#pragma once
// A family tree as a lineage-linked GEDCOM 5.5.1 file in UTF-8.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tree/nodes.h"
#include "tree/tree_file.h"

namespace exchange {

struct GedcomCounts {
    std::size_t persons = 0;   // the persons of the tree
    std::size_t partners = 0;  // individuals made for MOTHER/FATHER and SPOUSE texts
    std::size_t families = 0;
    bool written = false;  // every piece of the text went out
};

struct GedcomExport {
    std::string text;
    GedcomCounts counts;
};

// Takes the next piece of the text; false when it could not be written, which ends the export.
using GedcomPieces = std::function<bool(std::string_view piece)>;

// Hands the persons of a tree to `visit` in preorder, each with its depth below the root, until
// `visit` returns true; returns how many it handed out. Each call walks the tree anew from its
// root. The person is valid during its call only.
using PersonWalk = std::function<std::uint64_t(const tree::NodeVisit<tree::PersonNode>& visit)>;

// Every person of the tree becomes an individual, in preorder, with NAME, BIRT and DEAT with
// their DATE, the free text as a NOTE, FAMC and FAMS. A person with children has a family for
// each different MOTHER/FATHER text of the children, with an individual of that name as the
// other partner (a child without that text makes a family of one partner); the SPOUSE text is
// the other partner of its family, which is a family without children when no child names it.
// That family comes first among the person's families. The root has the notes beside the tree
// (lines of CP437, possibly none) as a second NOTE.
// The text goes out in pieces of about a megabyte. The tree is walked twice, so it need not be
// in memory: the persons may come from its file one at a time. When the second walk does not
// give the persons of the first, the export fails.
GedcomCounts writeGedcom(const PersonWalk& persons, const std::vector<std::string>& notes,
                         const GedcomPieces& write);
// The same text in memory.
GedcomExport gedcomOfTree(const tree::PersonNode& root, const std::vector<std::string>& notes);

}  // namespace exchange
