#include "genealogy/surname_change.h"

#include <algorithm>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using core::state;
using platform::machine;
using platform::screen;
using shell::say;

// Only this many characters of the old surname are compared.
constexpr std::size_t comparedLength = 5;

// The new surname ends at its last non-blank character, so a surname with a blank inside it
// is written whole.
std::size_t surnameLength(const core::NameField& surname) {
    auto last = std::find_if(surname.rbegin(), surname.rend(),
                             [](std::uint8_t character) { return character != core::blank; });
    return static_cast<std::size_t>(surname.rend() - last);
}

// The first 0-based position at which the five compared characters of the old surname stand
// whole in the name, or the name's length when they stand nowhere. They never run past the
// name's 30th column.
std::size_t matchPosition(const core::NameField& name, const core::NameField& oldSurname) {
    for (std::size_t start = 0; start + comparedLength <= name.size(); ++start) {
        if (std::equal(oldSurname.begin(), oldSurname.begin() + comparedLength,
                       name.begin() + start))
            return start;
    }
    return name.size();
}

void rename(core::NameField& name, const core::NameField& oldSurname,
            const core::NameField& newSurname, std::size_t newLength) {
    const std::size_t start = matchPosition(name, oldSurname);
    if (start == name.size()) return;
    const std::size_t kept = std::min(newLength, name.size() - start);
    std::copy_n(newSurname.begin(), kept, name.begin() + start);
    std::fill(name.begin() + start + kept, name.end(), core::blank);
}

void writeAskingLines() {
    screen().gotoXY(1, 13);
    screen().writeLine(
        say("this function changes a name to another name in the whole family!",
            "tämä vähän piilotettu toiminto vaihtaa koko suvun sukunimen toiseksi!"));
    screen().write(say("type the \"old surname\" or press ENTER to exit",
                       "ANNA \"vanha sukunimi\"=nimenosa,joka vaihdetaan tai poistu ENTER:illä:"));
}

}  // namespace

void replaceSurname(tree::PersonNode* node, const core::NameField& oldSurname,
                    const core::NameField& newSurname) {
    const std::size_t newLength = surnameLength(newSurname);
    tree::forEachPreorder(node, [&](tree::PersonNode& person) {
        rename(person.name, oldSurname, newSurname, newLength);
    });
}

void renameSurname() {
    writeAskingLines();
    core::NameField oldSurname = core::blankNameField();
    shell::nameInput(oldSurname);
    if (core::isBlankName(oldSurname)) return;
    screen().write(say("type the new surname:", "anna uusi sukunimi:"));
    core::NameField newSurname = core::blankNameField();
    shell::nameInput(newSurname);
    if (core::isBlankName(newSurname)) return;
    screen().writeLine();
    replaceSurname(state().persons.treeRoot, oldSurname, newSurname);
    state().treeChanged = true;
    screen().write(say("press ENTER to exit", "poistu \"ENTER\":illä"));
    machine().readLine();
}

}  // namespace genealogy
