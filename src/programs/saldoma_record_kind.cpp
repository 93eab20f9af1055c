#include "programs/saldoma_record_kind.h"

#include <string>

#include "accounts/account_form.h"
#include "accounts/child_list.h"
#include "accounts/node_summary.h"
#include "accounts/sum_format.h"

namespace programs {
namespace {

// The sum as a box shows it: from its first digit or sign, not right-aligned.
std::string sumText(const tree::AccountNode& node) {
    std::string sum = accounts::formatSum(node.sum);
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
    return kind;
}

}  // namespace programs
