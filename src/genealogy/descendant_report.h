#pragma once
// VIEW / ** BRANCH LIST: a person and every descendant, one line each, indented and coloured by
// generation, with the counts of persons and of the living; optionally printed, with or
// without each person's free text.
#include <string>

namespace tree {
struct PersonNode;
}

namespace genealogy {

// Asks for names until Esc; Enter alone reports from the root. Sets printCopy for the length of
// each branch the user has printed; clears nameFound before each search.
void descendantReport();

// The report's options, reset for each branch.
struct BranchOptions {
    bool interrupted = false;     // Esc at a page prompt, or no printer after all
    bool allInformation = false;  // the free text goes to the printer too
    bool printed = false;         // the lines go to the printer too (printCopy)
};

// One person's line of the report at `depth` generations below the chosen person. On the
// screen the date part starts at column 50, whatever the indented name reached.
struct BranchLine {
    std::string indentedName;
    std::string dates;    // the date of birth in 12 columns, for the dead " - " and the death
    std::string printed;  // the printer's line: the date follows the name at column 49
};
BranchLine branchLine(const tree::PersonNode& person, int depth);

// The lines of the branch of `person`, in preorder, counting personCount and livingCount, with
// the page prompt before every 20th person. Writes nothing when the report is interrupted;
// after Esc at a page prompt the present person's line is the last.
void writeBranch(BranchOptions& options, tree::PersonNode& person);

}  // namespace genealogy
