/*
 * Builds one person's list line from shared pieces in two forms, coloured parts for the screen and
 * plain text for the printer; a single living test decides both the count and the mark.
 */
#include "genealogy/person_line.h"

#include <string>

#include "core/program_state.h"
#include "genealogy/person_text.h"
#include "platform/colours.h"
#include "shell/bilingual.h"
#include "shell/list_writer.h"
#include "tree/nodes.h"

namespace genealogy {
namespace {

using shell::say;

using platform::colour::lightGrey;
using platform::colour::lightRed;

std::string firstOf(const core::NameField& name, std::size_t count) {
    return core::nameFieldText(name).substr(0, count);
}

}  // namespace

void personLine(const tree::PersonNode& person) {
    shell::countListLine();
    const bool living = isLiving(person);
    if (living) ++core::state().livingCount;
    const std::string name = firstOf(person.name, 20);
    // A date shorter than 12 characters is filled with blanks on the left, an 8-character one with
    // four, so date and mark together take 14 columns.
    const std::string born = say(" B:", " S:") + rightAligned(person.dateOfBirth.text(), 12) +
                             (living ? "  " : " *") + say(" parents: ", " vanh: ");
    const std::string treeParent = firstOf(person.treeParentName, 15);
    const std::string otherParent = firstOf(person.otherParentName, 15);
    shell::writeListLine(
        {{lightRed, name}, {lightGrey, born + treeParent + say(", ", " , ") + otherParent}},
        name + born + treeParent + " , " + otherParent);
}

}  // namespace genealogy
