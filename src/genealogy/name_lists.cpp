/*
 * Lists the persons of the tree in several orders and selections, each list ending with its
 * counts. The alphabetical lists run on the name table, which buildNameTables has to fill first;
 * the tree-order list and the part search walk the nodes themselves. Counters, printCopy and
 * listInterrupted are shared through state(), so a list depends on what was set or reset before
 * its lines are written.
 */
#include "genealogy/name_lists.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/program_state.h"
#include "core/scoped_flag.h"
#include "genealogy/name_tables.h"
#include "genealogy/person_line.h"
#include "genealogy/person_text.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/list_writer.h"
#include "shell/sounds.h"
#include "tree/list_walk.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using core::state;
using platform::machine;
using platform::screen;
using shell::say;

void treeOrderList() {
    shell::listStartPrompt();
    // The totals below are those gathered while the walk writes its lines, so both counters start
    // from 0 here.
    state().listLineCount = 0;
    state().livingCount = 0;
    tree::listEveryNode(state().persons.treeRoot,
                        [](const tree::PersonNode& person) { personLine(person); });
    if (state().soundEffects) shell::fanfare();
    screen().writeLine();
    screen().writeLine(say("COUNT:", "YHTEENSÄ:") + std::to_string(state().listLineCount) +
                       say(" persons", " KPL"));
    screen().writeLine(say("alive: ", "joista elävien kirjoissa: ") +
                       std::to_string(state().livingCount));
    screen().write(say("press \"ENTER\"", "poistu \"ENTER:illä\""));
    shell::waitForEnter();
}

// One search: the part read, then the persons listed and counted. False when the part was
// left blank.
bool searchByPart() {
    machine().discardKeys();
    const core::NameField part = shell::readSearchPart("TYPE A PART OF THE NAME , ESC = exit:  ",
                                                       "ANNA NIMEN osa , poistuminen = ESC :  ");
    // The part comes in a full-width name field; this length keeps its trailing blanks out of the
    // comparison.
    const std::size_t length = core::nonBlankCharacters(part);
    if (core::isBlankName(part)) return false;
    screen().write(say("Only the living members (e) or all of them (any other key)?",
                       "Haluatko vain elävien nimet (e) vaiko kaikkien (jokin muu näppäin)?"));
    const std::uint8_t key = shell::readOneKey();
    screen().writeLine();
    const bool livingOnly = key == 'E' || key == 'e';
    tree::forEachPreorder(state().persons.treeRoot, [&](const tree::PersonNode& person) {
        // The walk has no early stop: once the list is interrupted the remaining persons are still
        // visited but skipped here.
        if (state().listInterrupted || (livingOnly && !isLiving(person))) return;
        if (containsPart(person.name, part, length)) personLine(person);
    });
    shell::writeSearchCount(std::to_string(state().listLineCount) + say(" persons", " kpl"));
    return true;
}

}  // namespace

void alphabeticalList() {
    screen().clearScreen();
    buildNameTables();
    // The numbers passed in start at 1 and the table at 0: with 3 persons, numbers 1 to 4 read
    // entries 0 to 3, the extra one being the blank entry.
    shell::writeAlphabeticalList(state().personCount + 1, [](int number) {
        return core::nameFieldText(state().nameTable[number - 1]);
    });
    screen().writeLine();
    if (state().language == core::Language::finnish) screen().writeLine();
    screen().writeLine(std::to_string(state().personCount) + say(" persons", " kpl"));
    screen().writeLine(say("alive: ", "joista elossa: ") + std::to_string(state().livingCount));
    screen().write(say("press ENTER to exit", "poistu ENTERillä"));
    shell::waitForEnter();
}

std::vector<const tree::PersonNode*> livingPersonsInTableOrder() {
    // The first person of each name in preorder, as a search of the tree for the name finds it.
    std::unordered_map<std::string_view, const tree::PersonNode*> firstOfName;
    tree::forEachPreorder(state().persons.treeRoot, [&](const tree::PersonNode& person) {
        // emplace leaves an existing key alone, which keeps the first person. The keys are views
        // into the nodes' name fields, so the names must stay unchanged while the map is in use.
        firstOfName.emplace(core::nameFieldView(person.name), &person);
    });
    std::vector<const tree::PersonNode*> living;
    const int entries = state().personCount + 1;
    for (int i = 0; i < entries; ++i) {
        const core::NameField& entry = state().nameTable[i];
        if (core::isBlankName(entry)) continue;
        // A dead person's entry has "*" in its last column, so its key differs from the name in
        // the tree and normally finds nobody.
        auto found = firstOfName.find(core::nameFieldView(entry));
        if (found != firstOfName.end() && isLiving(*found->second)) living.push_back(found->second);
    }
    return living;
}

void livingList() {
    screen().clearScreen();
    // An Esc left over from an earlier list would otherwise suppress every line.
    state().listInterrupted = false;
    {
        core::ScopedFlag quiet(state().quietSearch);
        buildNameTables();
    }
    // Has to follow buildNameTables, which leaves the whole tree's count in livingCount: with 40
    // living persons the total would otherwise come out as 80.
    state().livingCount = 0;
    state().listLineCount = 0;
    for (const tree::PersonNode* person : livingPersonsInTableOrder())
        if (!state().listInterrupted) personLine(*person);
    const std::string count = say("alive: ", "elossa on: ") + std::to_string(state().livingCount);
    screen().writeLine();
    shell::printListLine();
    shell::printListLine(count);
    screen().writeLine(count);
    screen().write(say("press ENTER to exit", "poistu ENTER:illä"));
    shell::waitForEnter();
    state().listInterrupted = false;
}

void listOnScreen() {
    screen().clearScreen();
    screen().write(say("do you want this printed ? Y/N", "kirjoittimelle ? K/E"));
    // Set from the answer for the length of this function, so the early return below also puts the
    // old value back.
    core::ScopedFlag printing(state().printCopy, shell::isYes(shell::readOneKey()));
    screen().writeLine();
    if (state().printCopy && !shell::printerReady()) {
        screen().clearScreen();
        return;
    }
    if (state().language == core::Language::finnish)
        shell::printListLine(shell::text("LUETTELO HENKILÖISTÄ:"));
    shell::printListLine();
    treeOrderList();
    // The list has its own fanfare before its counts; the menu row plays one more once the
    // list has been left.
    if (state().soundEffects) shell::fanfare();
    screen().writeLine();
    screen().writeLine();
}

void partNameSearch() {
    screen().clearScreen();
    while (searchByPart()) {
    }
}

bool containsPart(const core::NameField& name, const core::NameField& part, std::size_t length) {
    // A part found at several positions still gives a single true, so searchByPart writes one line
    // for that person.
    return core::partPositions(name, part, length) > 0;
}

}  // namespace genealogy
