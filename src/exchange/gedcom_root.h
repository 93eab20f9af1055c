#pragma once
// Which individual of a GEDCOM file a family tree grows from when none is named: the one with
// the most descendants, the first in the file among equals.
#include <cstddef>

#include "exchange/gedcom_records.h"

namespace exchange {

// The descendants of an individual are everyone reached through the children of the families
// in which the individual is a partner, again and again; each counts once.
// Pre: the file holds at least one individual.
// In a file without loops of descent the answer is exact: someone with a parent has fewer
// descendants than that parent, so only individuals without parents are counted, and of those
// not one whose every family is with one partner who has parents (that partner's parent has
// more), unless that partner is on or below a loop of descent and may descend from the
// individual. Individuals whose ancestry loops, and whom no one without parents reaches, are
// counted too, the first of each such group. With loops the count is still the highest; among
// equals on a loop the first counted wins.
std::size_t individualWithMostDescendants(const GedcomFile& file);

// The root an import takes when it is told none: the individual the header's _ROOT names (a
// tree of ours was exported from it), else the one with the most descendants.
// Pre: the file has individuals.
std::size_t defaultRoot(const GedcomFile& file);

}  // namespace exchange
