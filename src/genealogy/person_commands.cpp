/*
 * Prepares what the person form needs, runs it and links the result into the tree. The form takes
 * no arguments: the adding flags in the program state choose its mode, and the person it worked on
 * is found in the current node afterwards. A flag must therefore be set before the form is called
 * and be down again before the next command, or that command would open the form in the wrong
 * mode. The two root commands change the root themselves, once the form has accepted a named
 * person.
 */
#include "genealogy/person_commands.h"

#include "core/program_state.h"
#include "genealogy/person_form.h"
#include "genealogy/person_memory.h"
#include "genealogy/person_search.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "tree/node_allocation.h"
#include "tree/nodes.h"

namespace genealogy {
namespace {

using core::state;
using shell::say;

using platform::colour::black;
using platform::colour::green;
using platform::colour::red;

using platform::machine;
using platform::screen;

// Returns a reference to the pointer in the program state, so an assignment to the call replaces
// the root of the tree.
tree::PersonNode*& treeRoot() {
    return state().persons.treeRoot;
}

void writeLines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) screen().writeLine(shell::text(line));
}

void rootPrompt() {
    screen().writeLine();
    screen().writeLine();
    screen().textColor(red);
    if (state().language == core::Language::finnish) {
        writeLines(
            {"TEHDÄÄN JUURI..=ALKUISÄ. ", "Anna kaukaisimman tietämäsi esivanhemman nimi",
             "Voit myöhemmin syventää puutasi,mikäli saat tietoosi vielä varhaisempia",
             "sukusi jäseniä. Käytä tällöin valikon \"MUOKKAA\" toimintoa \"TEE UUSI JUURI\""});
        screen().write(shell::text("paina ENTER ... ESC=exit "));
    } else {
        writeLines({"THE ROOT: the oldest ancestor: ",
                    "You can later make a new root if you get to know older ancestors.",
                    "For this, use function \"EDIT/ADD NEW ROOT\"."});
        screen().write(shell::text("press ENTER...ESC=exit "));
    }
}

// One key; an extended key counts as one key too.
std::uint8_t readOneKey() {
    std::uint8_t key = machine().readKey();
    // An extended key arrives as 0 followed by its scan code. The second read takes the code out
    // of the buffer, where the form would otherwise find it as its first key.
    if (key == 0) machine().readKey();
    return key;
}

void recentRootPrompt() {
    if (state().language == core::Language::finnish) {
        writeLines({"anna TÄMÄNHETKISEN sukupuun juurihenkilön nimi. Näin ohjelma ",
                    "liittää uuden juuren sukupolvien ketjun alkupäähän."});
        screen().write(shell::text("ANNA NIMI: "));
    } else {
        screen().write(shell::text("type the name of the RECENT root person: "));
    }
}

// Pre: the form accepted `newRoot` with a name.
void putAboveRoot(tree::PersonNode& newRoot) {
    // The old root is bound before the pointer moves; after the last line treeRoot() already means
    // the new one. The parent's name is also copied into the child, since the card and the display
    // print that copy and do not follow the link.
    tree::PersonNode& recentRoot = *treeRoot();
    recentRoot.parent = &newRoot;
    recentRoot.treeParentName = newRoot.name;
    newRoot.firstChild = &recentRoot;
    treeRoot() = &newRoot;
}

}  // namespace

bool firstRoot() {
    state().addingRoot = true;
    rootPrompt();
    if (readOneKey() == platform::keys::escape) {
        state().addingRoot = false;
        return false;
    }
    treeRoot() = tree::newPersonNode();
    // In root mode the form makes a node of its own and leaves it in the current node, which is
    // why the root is set again below. If no node could be made here, the form is not run at all.
    const bool accepted = treeRoot() && personForm();
    // The form lowers the flag when it ends, but it may not have been run.
    state().addingRoot = false;
    tree::PersonNode* entered = state().persons.currentNode;
    // Acceptance is tested first, because without it the current node may be null.
    if (!accepted || core::isBlankName(entered->name)) return false;
    treeRoot() = entered;
    return true;
}

// True means that the form was run, even if the user left it without accepting a person.
bool addPerson() {
    if (!roomForAnotherPerson()) {
        screen().clearScreen();
        noMoreRecordsMessage();
        return false;
    }
    state().addingChild = true;
    personForm();
    state().addingChild = false;
    return true;
}

void changePersonByName() {
    for (;;) {
        shell::drawBox(10, 1, 80, 8, black, green);
        screen().gotoXY(11, 3);
        screen().write(say("Name of the person ?  ESC = exit ",
                           "KENEN tiedot muutetaan? Anna nimi tai poistu ESC:illä "));
        screen().gotoXY(21, 5);
        shell::nameInput(state().searchName);
        if (core::isBlankName(state().searchName)) return;
        // The search reports through this flag, so a hit left from an earlier search would pass
        // for a new one.
        state().nameFound = false;
        findByName(state().searchName, treeRoot());
        if (state().nameFound) {
            // No adding flag is set here, so the form changes the current node instead of making a
            // new person.
            personForm();
            return;
        }
        screen().gotoXY(21, 6);
        screen().write(shell::text("not here ? "));
        // Leaves the message readable for a second before the loop draws the box again and asks
        // anew.
        machine().pauseMs(1000);
    }
}

void addOlderRoot() {
    screen().clearScreen();
    state().addingRoot = true;
    recentRootPrompt();
    shell::nameInput(state().searchName);
    // The name has to equal that of the root exactly; in a tree without a root every name is
    // refused.
    if (!treeRoot() || state().searchName != treeRoot()->name) {
        screen().writeLine(
            say(" the recent root isnt the one you think !!", "juurena onkin eri henkilö !!"));
        screen().writeLine(say(" the new root is discarded", "uusi juuri HYLÄTÄÄN"));
    } else {
        const bool accepted = personForm();
        state().addingRoot = false;
        tree::PersonNode* entered = state().persons.currentNode;
        // Leaving the form or giving no name ends the command with the tree as it was, without the
        // closing pause.
        if (!accepted || core::isBlankName(entered->name)) return;
        putAboveRoot(*entered);
        machine().pauseMs(1000);
        screen().writeLine(
            say("THE \"NEW\" ROOT IS NOW THERE", "ANNETTU HENKILÖ ON NYT SUKUPUUN JUURENA"));
    }
    state().addingRoot = false;
    machine().pauseMs(2000);
}

}  // namespace genealogy
