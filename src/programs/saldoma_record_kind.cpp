/*
 * Builds the set of callbacks that ties the tree views to the bookkeeping functions for account
 * nodes. Display callbacks return text for a node, and the others open forms, lists and searches
 * or adjust sums after the tree changes. Adding a child and suggesting titles pass their input
 * through the shared program state.
 */
#include "programs/saldoma_record_kind.h"

#include <string>

#include "accounts/account_emptying.h"
#include "accounts/account_form.h"
#include "accounts/account_sums.h"
#include "accounts/branch_sums.h"
#include "accounts/child_list.h"
#include "accounts/node_summary.h"
#include "accounts/sum_format.h"
#include "accounts/title_index.h"
#include "accounts/title_search.h"
#include "core/program_state.h"

namespace programs {
namespace {

// The sum as a box shows it: from its first digit or sign, not right-aligned.
std::string sumText(const tree::AccountNode& node) {
    std::string sum = accounts::formatSum(node.sum);
    // For blanks only, find_first_not_of returns npos; the clamp to size() then gives an empty
    // string where substr would throw. With "   12" the position is 3 and the result "12".
    return sum.substr(std::min(sum.find_first_not_of(' '), sum.size()));
}

}  // namespace

view::RecordKind<tree::AccountNode> accountRecordKind() {
    view::RecordKind<tree::AccountNode> kind;
    kind.secondLine = [](const tree::AccountNode& node, bool explanation) {
        return explanation ? node.explanation.text() : sumText(node);
    };
    kind.grandchildText = [](const tree::AccountNode& node, bool titles) {
        return titles ? core::nameFieldText(node.title) : sumText(node);
    };
    kind.openForm = [](tree::AccountNode&) { accounts::accountForm(); };
    kind.showNode = [](tree::AccountNode& node) { accounts::showNode(node); };
    kind.listChildren = [](tree::AccountNode& node) { accounts::listChildren(node); };
    kind.takesChildren = accounts::isAccount;
    // addingChild must be set before the form opens, as the form gets no argument. The result is
    // true however the form ends.
    kind.addChild = [] {
        core::state().addingChild = true;
        accounts::accountForm();
        return true;
    };
    kind.findByName = [](const core::NameField& title) {
        accounts::findByTitle(title, core::state().accounts.treeRoot);
    };
    // The index is built first, then searched with the name held in the program state.
    kind.suggestNames = [] {
        accounts::buildTitleIndex();
        accounts::suggestTitles(core::state().searchName);
    };
    kind.sumsAfterMove = accounts::sumsAfterMove;
    kind.sumsAfterRemoval = accounts::sumsAfterRemoval;
    kind.sumsAfterGraft = accounts::sumsAfterGraft;
    kind.emptyAccounts = accounts::emptyAccountsCommand;
    return kind;
}

}  // namespace programs
