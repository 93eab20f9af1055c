#pragma once
// The list line of one person that the genealogy lists share.
namespace tree {
struct PersonNode;
}

namespace genealogy {

// Counts the line (with the page prompt before every 22nd) and writes the first 20 characters
// of the name in light red, then in light grey the date of birth, "  " for the living or " *"
// for the dead, and the first 15 characters of both parents' names. A living person adds 1 to
// livingCount. With printCopy the printer gets the same line, the parents always apart by
// " , ". The line is written also when the page prompt was answered with Esc.
void personLine(const tree::PersonNode& person);

}  // namespace genealogy
