/*
 * Turns an accepted form into tree data. acceptPersonForm writes the copy into currentNode first,
 * because linkNewChild then reads the name and the parent's name from that node. linkNewChild
 * tests for a duplicate, looks up the parent and links the child; chosenParent carries the parent
 * to the link step, whether it was found by name or set beforehand. A refusal comes back as false
 * before treeChanged is set, with the typed data already in the node.
 */
#include "genealogy/person_form_accept.h"

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/sounds.h"
#include "tree/tree_links.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using shell::say;

using platform::colour::red;

using platform::machine;
using platform::screen;

// A refusal: red lines from column 1 of `row`, then Enter; the form is drawn again afterwards.
void refuse(int row, const std::string& first, const std::string& second = {}) {
    useFormColours();
    // This has to follow useFormColours, which sets the text to black; the light grey background
    // stays.
    screen().textColor(red);
    screen().gotoXY(1, row);
    if (second.empty()) {
        screen().write(first);
    } else {
        screen().writeLine(first);
        screen().write(second);
    }
    machine().readLine();
}

// The adding-child checks; true once the child is linked.
bool linkNewChild(tree::PersonNode& child, bool fromTextPage) {
    core::ProgramState& state = core::state();
    tree::PersonNode* root = state.persons.treeRoot;
    // The child is not linked yet, so a match is somebody else; after linking, the search would
    // meet the child itself.
    if (findDuplicateName(root, child.name)) {
        refuse(8,
               say("HI/SHE IS ALREADY HERE ! You cannot have two persons with same name",
                   "HÄN ON JO TÄÄLLÄ! Kahta täysin samannimistä ei tämä ohjelma huoli!"),
               say("press ENTER !                             ",
                   "paina ENTER !                            "));
        return false;
    }
    if (tree::PersonNode* parent = findParentByName(root, child.treeParentName)) {
        // A typed name that fits replaces the parent chosen beforehand in the tree view.
        state.persons.chosenParent = parent;
    } else if (!state.fromTreeView || !state.persons.chosenParent) {
        // Only the tree view has chosen a parent beforehand; from the menu the name must fit.
        refuse(9, fromTextPage ? say("cannot find the parent ! press ENTER          ",
                                     "emoa ei löydy puusta! paina ENTER             ")
                               : say("cannot find the parent... press ENTER    ",
                                     "emoa ei löydy puusta! paina ENTER        "));
        return false;
    }
    child.firstChild = nullptr;  // a new person has no children yet, whatever the record held
    tree::linkAsFirstChild(*state.persons.chosenParent, child);
    return true;
}

}  // namespace

bool findDuplicateName(tree::PersonNode* start, const core::NameField& name) {
    if (!start) return false;
    // Blank names are compared here too, unlike in findParentByName, so a second person with a
    // blank name counts as a duplicate.
    if (!tree::findPreorder(start,
                            [&](const tree::PersonNode& person) { return person.name == name; }))
        return false;
    shell::beep(300, 300);
    return true;
}

tree::PersonNode* findParentByName(tree::PersonNode* start, const core::NameField& name) {
    if (!start) return nullptr;
    return tree::findPreorder(start, [&](const tree::PersonNode& person) {
        return !core::isBlankName(person.name) && person.name == name;
    });
}

bool acceptPersonForm(const PersonFormCopy& copy, FormMode mode, bool fromTextPage) {
    core::ProgramState& state = core::state();
    tree::PersonNode& person = *state.persons.currentNode;
    writePerson(copy, person);
    if (mode == FormMode::addingChild && !linkNewChild(person, fromTextPage)) return false;
    useFormColours();
    screen().gotoXY(50, 23);
    screen().write("    OK !   ");
    machine().pauseMs(1000);
    state.treeChanged = true;
    return true;
}

}  // namespace genealogy
