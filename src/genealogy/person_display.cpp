/*
 * Shows one person as a coloured list of labels and values, from the name down to the free text,
 * and makes that person the current one. The lines go out through the list writer, apart from the
 * empty one at the top, which is written straight to the screen.
 */
#include "genealogy/person_display.h"

#include <string>

#include "core/program_state.h"
#include "genealogy/person_text.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/list_writer.h"
#include "tree/nodes.h"

namespace genealogy {
namespace {

using platform::screen;
using shell::say;
using shell::writeListLine;

using platform::colour::lightGrey;
using platform::colour::lightRed;
using platform::colour::white;

}  // namespace

void showPerson(tree::PersonNode& person) {
    // Besides being shown, the person becomes the one that the form changes if it is opened next
    // with no adding flag set.
    core::state().persons.currentNode = &person;
    screen().textColor(lightRed);
    screen().clearScreen();
    screen().writeLine();
    writeListLine(
        {{lightRed, say("SEARCH:    ", "HAETTU:    ")}, {white, core::nameFieldText(person.name)}});
    // Both dates are set to the right in 12 columns, so they end at the same distance from their
    // labels.
    writeListLine({{lightRed, say("BORN:    ", "SYNTYI:    ")},
                   {white, rightAligned(person.dateOfBirth.text(), 12)}});
    writeListLine({{white, say("DEATH:  ", "KUOLLUT:  ")},
                   {lightGrey, rightAligned(person.dateOfDeath.text(), 12)}});
    writeListLine(
        {{lightGrey, say("PARENTS: ", "VANHEMMAT: ") + core::nameFieldText(person.treeParentName) +
                         " , " + core::nameFieldText(person.otherParentName)}});
    writeListLine({{lightRed, say("SPOUSE:  ", "PUOLISO:  ")},
                   {lightGrey, core::nameFieldText(person.spouseName)}});
    writeListLine({{lightRed, say("COMMENTS:    ", "MUUTA:    ")}});
    for (const std::string& text : shownFreeText(person)) writeListLine({{lightGrey, text}});
}

}  // namespace genealogy
