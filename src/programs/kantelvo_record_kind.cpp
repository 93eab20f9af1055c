/*
 * Builds the set of callbacks that ties the tree views to the genealogy functions for person
 * nodes. Callbacks that draw text or act on one person receive the node, while the form, the name
 * search and the suggestions work without one and lean on the shared program state or their own
 * module.
 */
#include "programs/kantelvo_record_kind.h"

#include "core/program_state.h"
#include "genealogy/name_tables.h"
#include "genealogy/person_commands.h"
#include "genealogy/person_display.h"
#include "genealogy/person_form.h"
#include "genealogy/person_search.h"
#include "genealogy/person_text.h"
#include "genealogy/relative_lines.h"
#include "genealogy/show_photo.h"
#include "platform/machine.h"

namespace programs {

view::RecordKind<tree::PersonNode> personRecordKind() {
    view::RecordKind<tree::PersonNode> kind;
    // The flag picks the line: true gives the date of birth, false the spouse's name.
    kind.secondLine = [](const tree::PersonNode& person, bool birthDate) {
        return birthDate ? person.dateOfBirth.text() : core::nameFieldText(person.spouseName);
    };
    kind.grandchildText = [](const tree::PersonNode& person, bool) {
        return core::nameFieldText(person.name);
    };
    kind.markedDead = [](const tree::PersonNode& person) { return !genealogy::isLiving(person); };
    // The node goes unused because personForm takes no argument; the tree-view flag must be set
    // before the form runs.
    kind.openForm = [](tree::PersonNode&) {
        core::state().fromTreeView = true;
        platform::screen().clearScreen();
        genealogy::personForm();
    };
    kind.showNode = [](tree::PersonNode& person) { genealogy::showPerson(person); };
    kind.listChildren = [](tree::PersonNode& person) { genealogy::listChildren(person); };
    kind.showPhoto = [](tree::PersonNode& person) { genealogy::showPersonPhoto(person); };
    kind.addChild = genealogy::addPerson;
    kind.findByName = [](const core::NameField& name) {
        genealogy::findByName(name, core::state().persons.treeRoot);
    };
    // The tables are built anew before the suggestions are made.
    kind.suggestNames = [] {
        genealogy::buildNameTables();
        genealogy::nameSuggestions();
    };
    kind.nameParent = [](tree::PersonNode& child, const tree::PersonNode& parent) {
        child.treeParentName = parent.name;
    };
    return kind;
}

}  // namespace programs
