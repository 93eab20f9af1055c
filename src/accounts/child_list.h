#pragma once
// The children of one account, as the tree view writes them below the account's summary.
namespace tree {
struct AccountNode;
}

namespace accounts {

// One line per child, from firstChild along nextSibling, in light red: the 30-character title,
// the sum, and from column 42 " receipt number : " and the number for a receipt numbered above
// 0. The lines start below the summary on row 6, so a screenful is full after the 18th line and
// then every 23 lines: there "press ENTER for more" waits for Enter before the list goes on,
// and a list that paged at least once ends with "press ENTER " and a wait for Enter.
// Pre: the caller has shown the account and written the heading of the list.
void listChildren(const tree::AccountNode& account);

}  // namespace accounts
