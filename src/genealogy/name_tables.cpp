#include "genealogy/name_tables.h"

#include <algorithm>
#include <string>

#include "core/program_state.h"
#include "genealogy/person_text.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using core::state;
using platform::machine;
using platform::screen;

constexpr std::uint8_t deadMark = '*';
using platform::colour::white;
constexpr int suggestionPauseMs = 500;

struct Entry {
    core::NameField name;
    tree::PersonNode* node;
};

// The candidates: entries that begin like the typed name, over its first one or two characters.
std::vector<std::string> candidates() {
    const core::NameField& typed = state().searchName;
    const std::size_t compared = typed[1] == core::blank ? 1 : 2;
    std::vector<std::string> found;
    for (const core::NameField& entry : state().nameTable)
        if (std::equal(typed.begin(), typed.begin() + compared, entry.begin()))
            found.push_back(core::nameFieldText(entry) + " ?");
    return found;
}

void writeCandidates(const std::vector<std::string>& found) {
    for (const std::string& candidate : found) screen().writeLine(candidate);
    screen().writeLine();
    screen().textColor(white);
    screen().writeLine(shell::say("type the name right", "anna nimi oikein"));
}

// The tree view's form: one candidate every twentieth of the screen's height from the fourth.
void drawCandidates(const std::vector<std::string>& found, int x) {
    platform::Graphics& graphics = machine().graphics();
    const int largestY = graphics.maxY();
    int step = 4;
    for (const std::string& candidate : found)
        graphics.outTextXY(x, step++ * largestY / 20, candidate);
    graphics.outTextXY(15, step * largestY / 20,
                       shell::say(" TYPE THE NAME RIGHT ! ", " ANNA NIMI OIKEIN ! "));
}

}  // namespace

void buildNameTables() {
    core::ProgramState& program = state();
    program.personCount = 0;
    program.livingCount = 0;
    std::vector<Entry> persons;
    tree::forEachPreorder(program.persons.treeRoot, [&](tree::PersonNode& person) {
        Entry entry{person.name, &person};
        if (isLiving(person))
            ++program.livingCount;
        else
            entry.name[core::nameFieldLength - 1] = deadMark;
        persons.push_back(entry);
    });
    program.personCount = static_cast<int>(persons.size());
    // The blank first entry takes part in the sort, as it always sorted first among the names
    // typed with the name input; a stable sort keeps equal names in preorder.
    persons.insert(persons.begin(), Entry{core::blankNameField(), nullptr});
    std::stable_sort(persons.begin(), persons.end(),
                     [](const Entry& left, const Entry& right) { return left.name < right.name; });
    const std::size_t size =
        std::max<std::size_t>(core::minimumNameTableEntries, persons.size() + 1);
    program.nameTable.assign(size, core::blankNameField());
    program.nodeTable.assign(size, nullptr);
    for (std::size_t i = 0; i < persons.size(); ++i) {
        program.nameTable[i] = persons[i].name;
        program.nodeTable[i] = persons[i].node;
    }
}

void nameSuggestions() {
    const core::NameField& typed = state().searchName;
    if (core::isBlankName(typed)) return;
    const std::vector<std::string> found = candidates();
    if (state().fromTreeView)
        drawCandidates(found, typed[1] == core::blank ? 5 : 7);
    else
        writeCandidates(found);
    machine().pauseMs(suggestionPauseMs);
}

}  // namespace genealogy
