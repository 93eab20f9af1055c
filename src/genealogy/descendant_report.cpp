/*
 * Writes the branch of one named person to the screen and, if asked, the printer, then asks for
 * the next name until Esc. Each round finds the person by name, takes it from currentNode, settles
 * the printer options and then writes heading, lines and totals. The counters in state() are
 * zeroed before the walk, raised during it and read after it. printCopy is switched once the
 * options are known, so the same calls serve a report with or without paper.
 */
#include "genealogy/descendant_report.h"

#include <string>

#include "core/program_state.h"
#include "core/scoped_flag.h"
#include "genealogy/person_search.h"
#include "genealogy/person_text.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/list_writer.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using core::state;
using platform::machine;
using platform::screen;
using shell::say;

using platform::colour::white;
constexpr int pagePersons = 20;
constexpr int dateColumn = 50;
constexpr int printedNameWidth = 18;  // the printed date starts at column 49 down to depth 9
constexpr int notFoundPauseMs = 2000;

std::string indentation(int depth) {
    std::string dots;
    for (int i = 0; i < depth; ++i) dots += ". ";
    return dots;
}

// The screen line is written in two pieces so that the date can be placed by column, while the
// printed line comes ready padded from branchLine. askForThePrinter sets allInformation just for a
// printed report.
void writeLines(const BranchOptions& options, tree::PersonNode& person, int depth) {
    const BranchLine line = branchLine(person, depth);
    screen().write(line.indentedName);
    screen().gotoXY(dateColumn, screen().whereY());
    screen().writeLine(line.dates);
    if (isLiving(person)) ++state().livingCount;
    shell::printListLine(line.printed);
    if (!options.allInformation) return;
    // currentNode follows the walk here, so after a report with full information it points at the
    // last person written and not at the one searched for.
    state().persons.currentNode = &person;
    for (const std::string& text : shownFreeText(person)) shell::printListLine(text);
    shell::printListLine();
}

// Esc at the name prompt leaves; false then. Enter alone stands for the root.
bool askForTheName() {
    screen().writeLine(say("Who`s descendants shall be shown ?  ENTER = ROOT, ESC = EXIT",
                           "KENEN JÄLKELÄISTÖ TULOSTETAAN? ENTER = JUURI, ESC = poistuminen"));
    state().searchName = core::blankNameField();
    machine().discardKeys();
    shell::nameInput(state().searchName);
    // Esc is tested before the blank name, because a blank name below means the root.
    if (state().nameEscaped) {
        screen().textColor(white);
        return false;
    }
    if (core::isBlankName(state().searchName)) state().searchName = state().persons.treeRoot->name;
    return true;
}

void askForThePrinter(BranchOptions& options) {
    screen().writeLine();
    screen().write(say("DO you want this printed ?  Y/N",
                       "HALUATKO SUKUHAARAN HENKILÖT KIRJOITTIMELLE ? K/E"));
    const bool wanted = shell::isYes(shell::readOneKey());
    screen().writeLine();
    if (!wanted) return;
    if (!shell::printerReady()) {
        // With no printer ready the branch is dropped: writeBranch returns at once and both counts
        // stay at 0, though the heading and the totals still reach the screen.
        options.interrupted = true;
        return;
    }
    options.printed = true;
    if (state().language == core::Language::finnish) {
        screen().writeLine(
            shell::text("Tulostetaanko kaikki henkilötiedot (K) vai vain nimet ja syntymä-"));
        screen().write(shell::text("ajat (muu näppäin) ?"));
    } else {
        screen().write(
            shell::text("Print all information (A) or only names and dates (any other key) ?"));
    }
    const std::uint8_t key = shell::readOneKey();
    screen().writeLine();
    options.allInformation = key == 'A' || key == 'a' || key == 'K' || key == 'k';
}

void heading(const tree::PersonNode& person) {
    const std::string title = say("descendants/ ", "Jälkeläiset alenevissa polvissa/ ") +
                              core::nameFieldText(person.name) + " :";
    shell::printListLine(title);
    shell::printListLine(shell::headingRule());
    shell::printListLine();
    screen().writeLine();
    screen().writeLine(title);
    screen().writeLine(shell::headingRule());
}

void counts() {
    const std::string persons = std::to_string(state().personCount);
    const std::string living = std::to_string(state().livingCount);
    screen().writeLine(say("count: ", "Yht: ") + persons + say("   alive: ", "  josta elossa: ") +
                       living);
    shell::printListLine(say("count: ", "Yht: ") + persons + say("  alive: ", "  josta elossa: ") +
                         living);
    screen().write(say("press ENTER to exit", "poistuminen ENTER:illä"));
    shell::waitForEnter();
}

// One branch: false when the user left at the name prompt.
bool reportOneBranch() {
    BranchOptions options;
    if (!askForTheName()) return false;
    // Cleared first, so that a hit from the name before cannot pass for one now and bring back the
    // old currentNode.
    state().nameFound = false;
    findByName(state().searchName, state().persons.treeRoot);
    if (!state().nameFound) {
        screen().writeLine(say("not here ! Type right !", " ei löydy. Näppäile nimi oikein !"));
        machine().pauseMs(notFoundPauseMs);
        return true;
    }
    tree::PersonNode& person = *state().persons.currentNode;
    state().personCount = 0;
    state().livingCount = 0;
    askForThePrinter(options);
    core::ScopedFlag printing(state().printCopy, options.printed);
    heading(person);
    writeBranch(options, person);
    counts();
    return true;
}

}  // namespace

BranchLine branchLine(const tree::PersonNode& person, int depth) {
    BranchLine line;
    line.indentedName = indentation(depth) + core::nameFieldText(person.name);
    const std::string born = rightAligned(person.dateOfBirth.text(), 12);
    const std::string died = person.dateOfDeath.text();
    const bool living = isLiving(person);
    line.dates = living ? born : born + " - " + died;
    // Dots and padding together fill 18 columns: depth 2 has 4 of dots and 14 of spaces. At depth
    // 10 the padding comes to -2 and is taken as 0, since a negative count would turn into a huge
    // string size.
    const int padding = printedNameWidth - 2 * depth;
    line.printed = line.indentedName + std::string(padding > 0 ? padding : 0, ' ') + born;
    if (!living) line.printed += " - " + died;
    return line;
}

void writeBranch(BranchOptions& options, tree::PersonNode& person) {
    if (options.interrupted) return;
    tree::walkPreorderWithDepthUntil(&person, [&](tree::PersonNode& node, int depth) {
        const int colour = shell::generationColour(depth);
        screen().textColor(colour);
        // The count is raised before the test, so the prompt comes ahead of persons 20, 40 and so
        // on. After Esc at person 20 that line is still written, and the total of 20 agrees with
        // the lines shown.
        if (++state().personCount % pagePersons == 0) {
            options.interrupted = shell::branchPagePrompt();
            screen().textColor(colour);
        }
        writeLines(options, node, depth);
        return options.interrupted;
    });
}

void descendantReport() {
    // askForTheName reads the root's name for a bare ENTER, so an empty tree has to stop here.
    if (!state().persons.treeRoot) return;
    screen().clearScreen();
    while (reportOneBranch()) {
    }
}

}  // namespace genealogy
