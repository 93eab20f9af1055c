/*
 * Runs the dialogue that looks up a person by name and shows the relatives in stages, with waits
 * for ENTER between. searchPerson repeats three steps: find the name in searchName, show either
 * the relatives or the candidate names, and ask for the next name. findByName answers through
 * nameFound and currentNode, and a blank searchName ends the loop. The list functions write the
 * relatives; the code here chooses which kinds the person's place in the tree allows.
 */
#include "genealogy/kinship_search.h"

#include "core/program_state.h"
#include "core/scoped_flag.h"
#include "genealogy/name_tables.h"
#include "genealogy/person_search.h"
#include "genealogy/relative_lines.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/list_writer.h"
#include "shell/sounds.h"
#include "tree/nodes.h"

namespace genealogy {
namespace {

using core::state;
using platform::machine;
using platform::screen;
using shell::say;

using platform::colour::black;
using platform::colour::cyan;
using platform::colour::lightGrey;
using platform::colour::lightRed;
using platform::colour::white;
using platform::colour::yellow;

void askForTheFirstName() {
    screen().textColor(yellow);
    screen().writeLine();
    shell::drawBox(40, 2, 80, 10, black, cyan);
    shell::writeAt(41, 3, say("Type the name of then person ", "KENEN TIEDOT HALUAT? anna nimi "));
    shell::writeAt(41, 5, say("or press ESC to exit :", "tai poistu ESC:illä :"));
    screen().gotoXY(41, 8);
    shell::nameInput(state().searchName);
}

// A heading on the screen; the printer copy gets an empty line and its own text first.
void heading(const std::string& onScreen, const std::string& printed) {
    screen().writeLine(onScreen);
    shell::printListLine();
    shell::printListLine(printed);
}

// Needs a person with a parent, which relatives makes sure of before the call. An only child still
// goes on to the cousins.
void siblingsAndCousins(const tree::PersonNode& person) {
    if (!person.prevSibling && !person.nextSibling) {
        screen().textColor(lightRed);
        screen().writeLine(say("NO SIBLINGS     ", "EI SISARUKSIA          "));
        shell::printListLine(say("NO SIBLINGS       ", "EI SISARUKSIA          "));
    } else {
        screen().textColor(white);
        const std::string siblings = say("The siblings: ", "Etsityn sisarukset ovat: ");
        heading(siblings, siblings);
        state().listLineCount = 1;
        listSiblings(person);
        screen().writeLine();
    }
    const tree::PersonNode* grandparent = person.parent->parent;
    // A child of the root has no grandparent and so no cousins; a grandchild of the root gets the
    // cousins but stops before the second cousins, which need a great-grandparent.
    if (!grandparent) return;
    heading(say("cousins:  ", "Serkut:  "), say("cousins: ", "Serkut: "));
    listCousins(person);
    if (!grandparent->parent) return;
    const std::string secondCousins = say("Second cousins: ", "Pikkuserkut: ");
    heading(secondCousins, secondCousins);
    listSecondCousins(person);
}

void relatives(const tree::PersonNode& person) {
    screen().textColor(cyan);
    screen().writeLine();
    screen().write(say("  press ENTER to see the descendants and the chain of generations",
                       "    paina ENTER nähdäksesi haetun lapset ja sukupolvien ketjun"));
    state().listLineCount = 1;
    shell::waitForEnter();
    if (person.firstChild) {
        screen().textColor(white);
        screen().writeLine();
        screen().writeLine(say("Descendants: ", "Lapset: "));
        shell::printListLine();
        shell::printListLine();
        shell::printListLine(say("descendants: ", "Lapset: "));
        listChildren(person);
        screen().writeLine();
    }
    // The root ends here: its chain would be the root alone, and siblingsAndCousins reads through
    // the parent link.
    if (!person.parent) {
        screen().textColor(yellow);
        const std::string none = say(" no siblings or cousins in this tree",
                                     " ei sisaruksia eikä serkkuja tässä puussa");
        screen().writeLine(none);
        shell::printListLine(none);
        return;
    }
    screen().textColor(white);
    heading(say("The chain of generations:", "Tässä sukupolvien ketjua taaksepäin:"),
            say("The chain of generations", "Tässä sukupolvien ketjua taaksepäin:"));
    listChain(person);
    screen().writeLine();
    screen().textColor(cyan);
    screen().write(say("    press ENTER to see the siblings and cousins !",
                       "    paina ENTER nähdäksesi sisarukset ja serkut!"));
    shell::waitForEnter();
    screen().writeLine();
    siblingsAndCousins(person);
}

void suggestNames() {
    screen().textBackground(black);
    screen().textColor(lightRed);
    screen().clearScreen();
    core::ScopedFlag quiet(state().quietSearch);
    // nameSuggestions reads the table built here and the failed name still in searchName, so both
    // steps come before askForTheNextName blanks it. Rebuilding also overwrites personCount and
    // livingCount with those of the whole tree.
    buildNameTables();
    nameSuggestions();
}

void askForTheNextName() {
    machine().discardKeys();
    // The field starts blank, so ENTER alone leaves a blank name and ends the loop in
    // searchPerson.
    state().searchName = core::blankNameField();
    screen().writeLine();
    screen().write(say("Type the name of the person or press ESC to exit:   ",
                       "KENEN TIEDOT HALUAT? paina ESC jos et halua tietoja   "));
    shell::nameInput(state().searchName);
    // Cleared after the input, so the next person starts on an empty screen.
    screen().textColor(lightGrey);
    screen().textBackground(black);
    screen().clearScreen();
    screen().writeLine();
    screen().writeLine();
    screen().textColor(yellow);
}

}  // namespace

void searchPerson() {
    askForTheFirstName();
    while (!core::isBlankName(state().searchName)) {
        // currentNode is read below on the strength of this flag, so a hit from an earlier round
        // must not remain in it.
        state().nameFound = false;
        findByName(state().searchName, state().persons.treeRoot);
        if (state().nameFound)
            relatives(*state().persons.currentNode);
        else
            suggestNames();
        askForTheNextName();
    }
    if (state().soundEffects) shell::lowTone();
}

}  // namespace genealogy
