/*
 * Builds the text card of one person and runs the list screen that shows it. Every line of a card
 * is placed by number: the data part has fixed lines, while the free text, children, siblings and
 * chain push a running line number down, and the descendant tree is appended last. The screen
 * takes its names and its persons from two tables in the program state, which have to be built
 * before the list is made. A right click hands the person to the form through the shared current
 * node.
 */
#include "genealogy/person_card.h"

#include <algorithm>
#include <string>

#include "core/program_state.h"
#include "genealogy/kinship.h"
#include "genealogy/name_tables.h"
#include "genealogy/person_form.h"
#include "genealogy/person_text.h"
#include "shell/bilingual.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace genealogy {
namespace {

using core::state;
using shell::say;

constexpr std::size_t cardLineWidth = 80;
constexpr int firstTextLine = 8;
constexpr std::size_t textLineLength = 74;
// Columns of the indented lines of the descendants.
constexpr int nameOffset = 2, birthColumn = 38, dashColumn = 52, deathColumn = 54;
constexpr std::size_t descendantNameLength = 26, dateWidth = 12;

std::string cut(std::string line) {
    return view::cutTo(std::move(line), cardLineWidth);
}

std::string name(const core::NameField& field) {
    return core::nameFieldText(field);
}

// Only lengthens: a text already as wide as the column or wider comes back unchanged.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// The name, two blanks, and both dates as typed.
std::string personLine(const tree::PersonNode& person) {
    return cut(name(person.name) + "  " + person.dateOfBirth.text() + " - " +
               person.dateOfDeath.text());
}

// Blank means exactly as many spaces as a line can hold; a shorter or empty string would not
// match.
bool isBlankTextLine(const tree::FreeTextLine& line) {
    return line.text() == std::string(tree::FreeTextLine::capacity, ' ');
}

// The dates stand in their own columns; from depth 6 on they write over the end of the name.
// Only the columns the card keeps are built, so a line deep down a long chain costs no more
// than one near the top.
std::string descendantLine(const tree::PersonNode& person, int depth) {
    // Each generation takes two columns, so 40 of them fill the 80 that are kept.
    constexpr int keptGenerations = static_cast<int>(cardLineWidth) / 2;
    std::string line;
    for (int generation = 0; generation < std::min(depth, keptGenerations); ++generation)
        line += ". ";
    // Depth 5 starts the name at column 12, and its 26 letters end at 37, just before the birth
    // date. Depth 39 starts it at 80, where one letter is left after the cut; depth 40 would give
    // 82, so the name is left out.
    const int nameColumn = 2 * depth + nameOffset;
    if (nameColumn <= static_cast<int>(cardLineWidth))
        view::placeAt(line, nameColumn, name(person.name).substr(0, descendantNameLength));
    // The padding makes a short date cover its whole column, so that no letters or dots of a deep
    // line show through behind it.
    view::placeAt(line, birthColumn, padded(person.dateOfBirth.text(), dateWidth));
    view::placeAt(line, dashColumn, "-");
    view::placeAt(line, deathColumn, padded(person.dateOfDeath.text(), dateWidth));
    return cut(line);
}

// The person's line and, one generation deeper each, the lines of every descendant.
void addDescendantLines(view::ScreenLines& card, const tree::PersonNode& person) {
    view::appendBranchLines(card, person, descendantLine);
}

// The lines of the data part (1 to 6) and the free text; returns the last line used.
int writeData(const tree::PersonNode& person, view::ScreenLines& card) {
    view::setLine(card, 1, name(person.name));
    view::setLine(card, 3, say("born   : ", "synt   : ") + person.dateOfBirth.text());
    // A line skipped here or below keeps its number, so the later lines stay where they are
    // whatever is known of the person.
    if (!isLiving(person))
        view::setLine(card, 4, say("died   : ", "kuoli   : ") + person.dateOfDeath.text());
    if (person.parent)
        view::setLine(card, 5,
                      say("parents: ", "vanhemmat: ") + name(person.treeParentName) +
                          say("and ", "ja  ") + name(person.otherParentName));
    if (person.spouseName != core::blankNameField())
        view::setLine(card, 6, say("Spouse : ", "puoliso: ") + name(person.spouseName));
    int line = firstTextLine - 1;
    for (const tree::FreeTextLine& text : person.freeText) {
        // The first blank line ends the text, so whatever stands after a gap is not put on the
        // card.
        if (isBlankTextLine(text)) break;
        view::setLine(card, ++line, text.text().substr(0, textLineLength));
    }
    return line;
}

}  // namespace

view::ScreenLines personCardLines(const tree::PersonNode& person) {
    view::ScreenLines card;
    int line = writeData(person, card) + 2;
    view::setLine(card, line, say("Descendants: ", "Lapsia  : "));
    tree::forEachChild(person, [&](const tree::PersonNode& child) {
        view::setLine(card, ++line, personLine(child));
    });
    line += 2;
    view::setLine(card, line, say("Siblings: ", "Sisarukset: "));
    for (const tree::PersonNode* sibling : siblingsOf(person))
        view::setLine(card, ++line, personLine(*sibling));
    line += 2;
    view::setLine(card, line, say("Chain of generations: ", "Sukupolvien ketju: "));
    for (const tree::PersonNode* above : chainOfGenerations(person))
        view::setLine(card, ++line, personLine(*above));
    if (!person.firstChild) return card;
    view::setLine(card, line + 2, say("Descendants:", "Jälkeläiset:"));
    // The empty line is set before the branch is appended, so that it separates the heading from
    // the first person.
    view::setLine(card, line + 3, "");
    addDescendantLines(card, person);
    return card;
}

view::ListSearchContent personCardList() {
    const std::vector<core::NameField>& names = state().nameTable;
    return view::listOfEntries(state().personCount, names.size(),
                               [&names](std::size_t entry) { return name(names[entry]); });
}

void listSearchScreen() {
    // Has to come first: the list is made from the name table, and both handlers below look
    // persons up in the node table.
    buildNameTables();
    view::ListSearchContent content = personCardList();
    content.fillCard = [](int number, view::ScreenLines& card) {
        // The screen numbers its lines from 1, the table from 0.
        card = personCardLines(*state().nodeTable[number - 1]);
        return true;
    };
    content.rightClick = [](int number) {
        // The form is given no person: when nothing is being added it changes the current node, so
        // that is set before the call.
        state().persons.currentNode = state().nodeTable[number - 1];
        personForm();
    };
    view::listSearchScreen({.firstHighlightRow = 4,
                            .lastScrollBackRow = 6,
                            .listScrollPauseMs = 40,
                            .listEndToneDistance = 7,
                            .scrollsWithBios = true,
                            .clicksByPixelEdges = false,
                            .listModeNote = say("ghange notes ? press right button",
                                                "tietojen muutos hiiren oikealla napilla")},
                           content);
}

}  // namespace genealogy
