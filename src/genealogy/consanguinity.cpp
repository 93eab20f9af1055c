/*
 * Lists the persons of a tree whose recorded parent names turn up again one generation higher, and
 * prints them. consanguinityCheck hands the root of the program's tree to checkBranch, which tests
 * each person it walks over with isConsanguinityCase. The test compares names alone, so a namesake
 * counts as well.
 */
#include "genealogy/consanguinity.h"

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using platform::machine;
using platform::screen;

using platform::colour::red;
using platform::colour::white;
constexpr int startPauseMs = 500, endPauseMs = 1500;

// A name that is absent, or blank, matches nothing.
bool repeats(const core::NameField& typed, const core::NameField& other) {
    // Without the first test two blank names would count as equal.
    return !core::isBlankName(typed) && typed == other;
}

bool repeatsNameOf(const core::NameField& typed, const tree::PersonNode* other) {
    return other && repeats(typed, other->name);
}

}  // namespace

// The other parent's name is compared with the siblings directly beside the parent node, then both
// parent names with both parent names of that node. One match is enough; a person without a parent
// node is no case.
bool isConsanguinityCase(const tree::PersonNode& person) {
    const tree::PersonNode* parent = person.parent;
    if (!parent) return false;
    const core::NameField& other = person.otherParentName;
    const core::NameField& treeParent = person.treeParentName;
    return repeatsNameOf(other, parent->nextSibling) || repeatsNameOf(other, parent->prevSibling) ||
           repeats(other, parent->treeParentName) || repeats(treeParent, parent->otherParentName) ||
           repeats(other, parent->otherParentName) || repeats(treeParent, parent->treeParentName);
}

std::vector<const tree::PersonNode*> checkBranch(const tree::PersonNode* node) {
    std::vector<const tree::PersonNode*> cases;
    tree::forEachPreorder(node, [&](const tree::PersonNode& person) {
        // The list points into the tree itself, so it holds only while the nodes exist.
        if (isConsanguinityCase(person)) cases.push_back(&person);
    });
    return cases;
}

void consanguinityCheck() {
    screen().textColor(red);
    machine().pauseMs(startPauseMs);
    screen().write(shell::text("SUKU ON TUTKITTU:"));
    const std::vector<const tree::PersonNode*> cases = checkBranch(core::state().persons.treeRoot);
    for (const tree::PersonNode* person : cases)
        screen().writeLine(core::nameFieldText(person->name) + " :  ???? ");
    if (cases.empty()) screen().writeLine(shell::text("ei sukurutsaustapauksia!"));
    machine().pauseMs(endPauseMs);
    screen().textColor(white);
}

}  // namespace genealogy
