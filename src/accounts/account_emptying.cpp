#include "accounts/account_emptying.h"

#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/branch_edits.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"
#include "view/edit_prompts.h"

namespace accounts {
namespace {

using platform::machine;

constexpr int questionX = 100, firstQuestionY = 100, secondQuestionY = 120;

// Only receipts leave; the accounts and the nodes of other negative numbers stay.
bool isEntry(const tree::AccountNode& node) {
    return node.receiptNumber > 0;
}

// For a node in the emptied branch of `emptied`: the account that held the entry whose branch
// the node lay in (the parent of the topmost entry on its way up to `emptied`), or nullptr when
// the node stayed. nullptr too for a node outside that branch.
tree::AccountNode* holderOfRemovedEntry(const tree::AccountNode& node,
                                        const tree::AccountNode& emptied) {
    tree::AccountNode* holder = nullptr;
    for (const tree::AccountNode* up = &node; up != &emptied; up = up->parent) {
        if (!up->parent) return nullptr;
        if (isEntry(*up)) holder = up->parent;
    }
    return holder;
}

// Takes the entries out of the node's child list; returns the children left.
std::vector<tree::AccountNode*> keepAccounts(tree::AccountNode& node) {
    std::vector<tree::AccountNode*> kept;
    tree::forEachChild(node, [&](tree::AccountNode& child) {
        if (!isEntry(child)) kept.push_back(&child);
    });
    node.firstChild = kept.empty() ? nullptr : kept.front();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        kept[i]->prevSibling = i > 0 ? kept[i - 1] : nullptr;
        kept[i]->nextSibling = i + 1 < kept.size() ? kept[i + 1] : nullptr;
    }
    return kept;
}

// The answer to a question, read as a typed line: its first character decides.
bool answeredYes(int y, const char* question) {
    const std::string text = shell::text(question);
    machine().graphics().outTextXY(questionX, y, text);
    std::string line;
    view::readAfterPrompt(questionX, y, text, [&] { line = machine().readLine(); });
    return !line.empty() && (line.front() == 'Y' || line.front() == 'y');
}

}  // namespace

void emptyAccountsCommand() {
    // The same English words in both languages.
    machine().graphics().bar(90, 90, 450, 200);
    if (!answeredYes(firstQuestionY, "THIS WILL EMPTY ALL YOUR ACCOUNTS ! ARE YOU SURE ? Y/N"))
        return;
    if (!answeredYes(secondQuestionY, "HAVE YOU MADE BACKUP COPIES ? ARE YOU SURE ? Y/N")) return;
    if (tree::AccountNode* root = core::state().accounts.treeRoot) emptyAccounts(*root);
}

void emptyAccounts(tree::AccountNode& node) {
    // A list of nodes still to empty rather than a recursion: a tree may be a chain of a million
    // accounts.
    std::vector<tree::AccountNode*> toEmpty{&node};
    while (!toEmpty.empty()) {
        tree::AccountNode* account = toEmpty.back();
        toEmpty.pop_back();
        account->sum = tree::Real48{};
        for (tree::AccountNode* child : keepAccounts(*account)) toEmpty.push_back(child);
    }
    tree::replaceRememberedNodes<tree::AccountNode>([&](const tree::AccountNode& remembered) {
        return holderOfRemovedEntry(remembered, node);
    });
}

}  // namespace accounts
