/*
 * Names accounts along a preorder walk. AccountPaths::enter cuts two per-depth stacks back to the
 * new node's depth, which leaves its parent's path and kind on top, then pushes its own. Nodes
 * must therefore arrive parent first, one level deeper at most.
 */
#include "exchange/account_paths.h"

#include "accounts/account_sums.h"
#include "exchange/outside_text.h"

namespace exchange {

void AccountPaths::enter(const tree::AccountNode& node, std::size_t depth) {
    titles_.resize(depth);
    expenses_.resize(depth);
    const std::string part = accountNamePart(node.title);
    titles_.push_back(depth == 0 ? part : titles_.back() + ":" + part);
    const bool inherited = depth > 0 && expenses_.back();
    const bool account = accounts::isAccount(node);
    expenses_.push_back(account ? node.receiptNumber == tree::expenseAccountMark : inherited);
    // Only accounts have children, so a receipt's account is the one just above it.
    const std::size_t at = account || depth == 0 ? depth : depth - 1;
    // A receipt at depth 2 reads entry 1, its account's, so its own title stays out of the name.
    expense_ = expenses_[at];
    const std::string& titles = account || depth > 0 ? titles_[at] : std::string("root");
    account_ = (expense_ ? "expenses:" : "income:") + titles;
}

std::string accountNamePart(const core::NameField& title) {
    std::string part;
    for (char character : withoutOuterBlanks(core::nameFieldView(title))) {
        if (character == ' ' && !part.empty() && part.back() == ' ') continue;
        part += character == ':' ? '-' : character;
    }
    if (part.empty()) return "untitled";
    return glyphsAsUtf8(part);
}

// The amount must not be empty, as its first character is read. "-3.00" gives "3.00".
std::string negatedAmount(const std::string& amount) {
    if (amount.front() == '-') return amount.substr(1);
    if (amount.find_first_not_of("0.") == std::string::npos) return amount;
    return "-" + amount;
}

}  // namespace exchange
