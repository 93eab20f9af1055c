/*
 * Asks for a name and cuts the first person of that name, with the branch below, out of the tree.
 * removePerson itself turns away a blank name and the root's name, then leaves the search and the
 * cut to removeWalk, whose null result means that nothing was removed. treeChanged is set last, so
 * the early exits leave it as it was.
 */
#include "genealogy/person_removal.h"

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "tree/branch_edits.h"
#include "tree/nodes.h"
#include "tree/tree_links.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using core::state;
using platform::machine;
using platform::screen;
using shell::say;

using platform::colour::lightRed;
using platform::colour::yellow;
constexpr int notFoundMs = 1000, removedMs = 1500;

void askForTheName() {
    screen().textColor(lightRed);
    screen().gotoXY(3, 13);
    screen().writeLine(say("WHO SHALL BE REMOVED ? Note, that also his/her descendants",
                           "KENEN TIEDOT POISTETAAN? muista,että samalla katoavat myös "));
    screen().writeLine(
        say("will be lost !", "hänen jälkeläistensä tiedot..joudut  näppäilemään ne uudestaan!"));
    screen().textColor(yellow);
    screen().write(say("  Type the name  or press ENTER to exit : ",
                       "  Anna poistettavan nimi tai paina ENTER jos haluat poistua: "));
}

void sayNotFound(const std::string& name) {
    screen().write(say("", "EIHÄN ") + name +
                   say("IS NOT in the family tree!", "  OLE TÄSSÄ PUUSSA!"));
    machine().pauseMs(notFoundMs);
}

void sayRootStays(const std::string& name) {
    screen().writeLine(name);
    screen().write(say("is the root of the tree and cannot be removed !",
                       "on sukupuun juuri, eikä juurta voi poistaa !"));
    machine().pauseMs(removedMs);
}

}  // namespace

tree::PersonNode* removeWalk(tree::PersonNode* start, const core::NameField& name) {
    if (core::isBlankName(name)) return nullptr;
    tree::PersonNode* found = tree::findPreorder(start, [&](tree::PersonNode& node) {
        // The repair is part of the test, so it reaches the nodes visited up to the match, and the
        // match itself before its parent link is read below.
        tree::repairLinksAt(node);
        return node.name == name;
    });
    // A match without a parent ends the attempt; a later namesake is not looked for.
    if (!found || !found->parent) return nullptr;
    tree::cutBranch(*found);
    state().nameFound = true;
    return found;
}

void removePerson() {
    askForTheName();
    // Blanked first, so that a name left from an earlier search cannot pass for the input.
    state().searchName = core::blankNameField();
    shell::nameInput(state().searchName);
    const core::NameField& name = state().searchName;
    if (core::isBlankName(name)) return;
    tree::PersonNode* root = state().persons.treeRoot;
    const std::string nameText = core::nameFieldText(name);
    // The root comes first in preorder, so without this test removeWalk would stop at it and
    // return nullptr, and the user would read that the name is not in the tree.
    if (root && root->name == name) {
        sayRootStays(nameText);
        return;
    }
    state().nameFound = false;
    if (!removeWalk(root, name)) {
        sayNotFound(nameText);
        return;
    }
    screen().write(nameText + say(" REMOVED !", " POISTETTU !"));
    machine().pauseMs(removedMs);
    state().treeChanged = true;
}

}  // namespace genealogy
