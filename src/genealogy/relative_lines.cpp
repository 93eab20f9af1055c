#include "genealogy/relative_lines.h"

#include <string>

#include "core/program_state.h"
#include "genealogy/person_text.h"
#include "platform/machine.h"
#include "tree/nodes.h"

namespace genealogy {
namespace {

using platform::machine;
using platform::screen;

constexpr int lightRed = 12;
constexpr int dateWidth = 12;

void writeRelativeLine(const tree::PersonNode& person) {
    const std::string name = core::nameFieldText(person.name);
    const std::string born = rightAligned(person.dateOfBirth.text(), dateWidth);
    const std::string died = person.dateOfDeath.text();
    screen().textColor(lightRed);
    screen().write(name + born);
    if (!isLiving(person)) screen().write(" - " + died);
    screen().writeLine();
    if (core::state().printCopy) machine().printer().writeLine(name + "  " + born + " - " + died);
}

}  // namespace

void listChildren(const tree::PersonNode& person) {
    for (const tree::PersonNode* child = person.firstChild; child; child = child->nextSibling)
        writeRelativeLine(*child);
}

}  // namespace genealogy
