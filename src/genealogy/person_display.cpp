#include "genealogy/person_display.h"

#include <string>

#include "core/program_state.h"
#include "genealogy/person_text.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/nodes.h"

namespace genealogy {
namespace {

using shell::say;

constexpr int lightGrey = 7, lightRed = 12, white = 15;

using platform::screen;

// Writes the parts in their colours and, with printCopy, the same line to the printer.
void line(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string printed;
    for (const auto& [colour, text] : parts) {
        screen().textColor(colour);
        screen().write(text);
        printed += text;
    }
    screen().writeLine();
    if (core::state().printCopy) platform::machine().printer().writeLine(printed);
}

}  // namespace

void showPerson(tree::PersonNode& person) {
    core::state().persons.currentNode = &person;
    screen().textColor(lightRed);
    screen().clearScreen();
    screen().writeLine();
    line(
        {{lightRed, say("SEARCH:    ", "HAETTU:    ")}, {white, core::nameFieldText(person.name)}});
    line({{lightRed, say("BORN:    ", "SYNTYI:    ")},
          {white, rightAligned(person.dateOfBirth.text(), 12)}});
    line({{white, say("DEATH:  ", "KUOLLUT:  ")},
          {lightGrey, rightAligned(person.dateOfDeath.text(), 12)}});
    line({{lightGrey, say("PARENTS: ", "VANHEMMAT: ") + core::nameFieldText(person.treeParentName) +
                          " , " + core::nameFieldText(person.otherParentName)}});
    line({{lightRed, say("SPOUSE:  ", "PUOLISO:  ")},
          {lightGrey, core::nameFieldText(person.spouseName)}});
    line({{lightRed, say("COMMENTS:    ", "MUUTA:    ")}});
    int last = 0;
    for (int i = 0; i < static_cast<int>(tree::freeTextLineCount); ++i) {
        std::string text = person.freeText[i].text();
        if (text.substr(0, 79).find_first_not_of(' ') != std::string::npos) last = i + 1;
    }
    for (int i = 0; i < last; ++i) {
        std::string text = person.freeText[i].text();
        text.resize(std::min<std::size_t>(text.size(), 79));
        line({{lightGrey, text}});
    }
}

}  // namespace genealogy
