#include "genealogy/relative_lines.h"

#include <string>

#include "core/program_state.h"
#include "genealogy/kinship.h"
#include "genealogy/person_line.h"
#include "genealogy/person_text.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/list_writer.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using platform::colour::lightGrey;
using platform::colour::lightRed;
constexpr int dateWidth = 12;

void writeRelativeLine(const tree::PersonNode& person) {
    const std::string name = core::nameFieldText(person.name);
    const std::string born = rightAligned(person.dateOfBirth.text(), dateWidth);
    const std::string died = person.dateOfDeath.text();
    shell::writeListLine({{lightRed, name + born + (isLiving(person) ? "" : " - " + died)}},
                         name + "  " + born + " - " + died);
}

void writePersonLines(const PersonList& persons) {
    for (const tree::PersonNode* person : persons) personLine(*person);
}

}  // namespace

void listChildren(const tree::PersonNode& person) {
    tree::forEachChild(person, [](const tree::PersonNode& child) { writeRelativeLine(child); });
}

void listChain(const tree::PersonNode& person) {
    for (const tree::PersonNode* node : chainOfGenerations(person)) writeRelativeLine(*node);
}

void listSiblings(const tree::PersonNode& person) {
    for (const tree::PersonNode* sibling : siblingsOf(person)) {
        writeRelativeLine(*sibling);
        // Counted here because writeRelativeLine does not count; the increment by itself brings no
        // page prompt.
        ++core::state().listLineCount;
    }
    // The rows are written in light red, so the colour is set back for what comes next, even when
    // there were no siblings.
    platform::screen().textColor(lightGrey);
}

void listCousins(const tree::PersonNode& person) {
    writePersonLines(cousinsOf(person));
}

void listSecondCousins(const tree::PersonNode& person) {
    writePersonLines(secondCousinsOf(person));
}

}  // namespace genealogy
