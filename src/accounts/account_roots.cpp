/*
 * Creates the root of the account tree, either as the first account or as a new node above the
 * present root. Both ways read titles through the same blank-field input, where a blank title
 * means leaving, and both finish by replacing the tree root in the program state. Adding a root
 * above first checks the new title against the whole tree through the shared nameFound flag, then
 * has the user confirm the present root by typing its title before the links change.
 */
#include "accounts/account_roots.h"

#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/sounds.h"
#include "tree/node_allocation.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts {
namespace {

using core::state;
using shell::say;

using platform::machine;
using platform::screen;

// A reference to the pointer in the program state, so assigning to the result replaces the root.
tree::AccountNode*& treeRoot() {
    return state().accounts.treeRoot;
}

// Reads a title with the name input into a blank field.
core::NameField readTitle() {
    core::NameField title = core::blankNameField();
    shell::nameInput(title);
    return title;
}

}  // namespace

// Also returns false when no node could be allocated; in both failing cases the root in the
// program state is left as it was.
bool makeAccountRoot() {
    screen().setCursorShape(5, 7);
    screen().writeLine();
    screen().writeLine();
    screen().textColor(4);
    screen().writeLine(say("MAKE THE ROOT... THE MAIN ACCOUNT ", "TEHDÄÄN JUURI..=PÄÄTILI. "));
    screen().writeLine(
        say("You can later make the tree deeper", "Voit myöhemmin syventää puutasi"));
    screen().writeLine(say("For this-use the function EDIT/MAKE NEW ROOT",
                           "Käytä tällöin valikon \"MUOKKAA\" toimintoa \"TEE UUSI JUURI\""));
    screen().textColor(14);
    screen().write(say("the title of the account: ", "anna TILIN NIMI tai poistu ENTER:illä:   "));
    core::NameField title = readTitle();
    // Tested before the allocation, so leaving here creates no node.
    if (core::isBlankName(title)) return false;
    tree::AccountNode* root = tree::newAccountNode();
    if (!root) return false;
    root->title = title;
    treeRoot() = root;
    screen().write(
        say("more explanation, max 30 characters...", "muita selityksiä, max 30 merkkiä..."));
    root->explanation.set(machine().readLine(30));
    return true;
}

// Does nothing when nameFound is already set, so the caller clears it before each search.
// `newRoot` must not yet hang in the subtree, or the search would find the node itself. A null
// `start` leaves the flag clear, which counts as no duplicate.
void findDuplicateTitle(const tree::AccountNode& newRoot, tree::AccountNode* start) {
    if (state().nameFound || !start) return;
    auto* found = tree::findPreorder(
        start, [&](const tree::AccountNode& node) { return node.title == newRoot.title; });
    if (!found) return;
    screen().writeLine();
    screen().writeLine(say("HI/SHE IS ALREADY HERE ! You cannot have two persons with same name",
                           "HÄN ON JO TÄÄLLÄ! Kahta täysin samannimistä ei tämä ohjelma huoli!"));
    screen().writeLine(
        say("give the name again!", "anna nimi uudestaan jonkin erottavan merkin kera!"));
    state().nameFound = true;
    shell::beep(300, 300);
    machine().pauseMs(2500);
}

void addAccountRootAbove() {
    screen().clearScreen();
    screen().gotoXY(10, 5);
    screen().writeLine(say("Make a new root", "LUODAAN UUSI JUURI."));
    tree::AccountNode* newRoot = tree::newAccountNode();
    if (!newRoot) return;
    // Repeats until the title is blank or unique in the tree.
    for (;;) {
        screen().write(say("the title of the new root account (ENTER=exit):  ",
                           "anna uuden juuritili nimi tai poistu ENTER:illä:  "));
        newRoot->title = readTitle();
        if (core::isBlankName(newRoot->title)) return;
        // Cleared on every pass: after one duplicate the flag would otherwise stay set, the next
        // search would return at once, and no title could be accepted.
        state().nameFound = false;
        findDuplicateTitle(*newRoot, treeRoot());
        if (!state().nameFound) break;
    }
    if (state().language == core::Language::finnish) {
        screen().writeLine(
            shell::text("anna TÄMÄNHETKISEN sukupuun juuritilin otsikko. Näin ohjelma "));
        screen().writeLine(shell::text("liittää uuden juuren sukupolvien ketjun alkupäähän."));
        screen().write(shell::text("ANNA NIMI: "));
    } else {
        screen().write(shell::text("the title of the recent root account "));
    }
    state().searchName = readTitle();
    // The null test comes first because the title is read through the root. A title that differs
    // leaves the tree unchanged.
    if (!treeRoot() || state().searchName != treeRoot()->title) {
        screen().writeLine(say("check the recent root !!", "juurena onkin eri tili !!"));
        screen().writeLine(say("new root disapproved !", "uusi juuri HYLÄTÄÄN"));
    } else {
        // Both links are made while treeRoot() still gives the old root; the pointer is replaced
        // last. With root A and new node B: A's parent becomes B, B's first child becomes A, then
        // B is the root.
        treeRoot()->parent = newRoot;
        newRoot->firstChild = treeRoot();
        treeRoot() = newRoot;
        machine().pauseMs(1000);
        screen().writeLine(say("OK", "ANNETTU tili ON NYT saldOMAN JUURENA"));
    }
    machine().pauseMs(2000);
}

}  // namespace accounts
