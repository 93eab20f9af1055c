#pragma once
// VIEW / ** BRANCH LIST: one account and everything below it, indented and coloured by level,
// with sums, the number of nodes and of entries; optionally printed.
#include <string>

namespace tree {
struct AccountNode;
}

namespace accounts {

// Asks for titles until one begins with Q; Enter alone reports from the root. Sets printCopy
// for the length of each branch the user has printed; clears nameFound before each search.
void accountBranchReport();

// One node's line at `depth` levels below the reported account: ". " twice per level, the
// title, three blanks and the sum.
std::string branchReportLine(const tree::AccountNode& node, int depth);

}  // namespace accounts
