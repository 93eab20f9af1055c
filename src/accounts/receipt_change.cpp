/*
 * Finds a node by its receipt number, takes new values for its fields and recomputes the sums that
 * depend on it. The search answers through the program state: nameFound tells whether there was a
 * match, currentNode which one was chosen, and lastKey carries the stop key from match to match.
 * The node is edited in place, answer by answer, so the sums are recomputed only after the last
 * question.
 */
#include "accounts/receipt_change.h"

#include <algorithm>
#include <optional>
#include <string>

#include "accounts/account_sums.h"
#include "accounts/node_summary.h"
#include "accounts/typed_numbers.h"
#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts {
namespace {

using core::state;
using platform::machine;
using platform::screen;
using shell::say;

using platform::colour::black;
using platform::colour::lightGreen;
using platform::colour::lightRed;
constexpr std::uint64_t firstPauseMs = 2000, notFoundPauseMs = 1000, acceptedPauseMs = 1000;
// While a match is shown the keyboard is looked at this often, so a K typed meanwhile waits
// in the buffer until the pause is over.
constexpr std::uint64_t keyLookMs = 100;
// Replaces K in lastKey once a node is picked, so that later matches leave currentNode alone.
constexpr std::uint8_t passedOver = 'm';

bool isStopKey(std::uint8_t key) {
    return key == 'K' || key == 'k';
}

// The end is fixed once and the last slice cut to fit: 250 ms is slept as 100, 100 and 50. With 0
// the loop is not entered.
void pauseWatchingKeys(std::uint64_t ms) {
    const std::uint64_t end = machine().clock().nowMs() + ms;
    for (std::uint64_t now = machine().clock().nowMs(); now < end;
         now = machine().clock().nowMs()) {
        machine().keyPressed();
        machine().pauseMs(std::min(keyLookMs, end - now));
    }
}

// The number to look for, or nullopt when the line was left empty. Text that is no number
// looks for 0, the income accounts.
std::optional<std::int16_t> askForTheNumber() {
    shell::drawBox(10, 1, 80, 8, black, lightGreen);
    machine().discardKeys();
    const std::string prompt =
        say("Receipt number ?  ENTER = exit ", "kuitin numero?  Enter=poistu  ");
    shell::writeAt(11, 3, prompt);
    const std::string line = machine().readLine();
    shell::writeAt(11, 3, std::string(prompt.size(), ' '));
    if (line.empty()) return std::nullopt;
    return typedReceiptNumber(line).value_or(0);
}

std::string askLine(std::string_view english, std::string_view finnish) {
    screen().write(say(english, finnish));
    return machine().readLine();
}

// Each answer is stored at once; an empty line, or a number that cannot be read, keeps the old
// value.
void askForTheFields(tree::AccountNode& node) {
    if (auto number = typedReceiptNumber(askLine("receipt number? ", "kuitin numero ? ")))
        node.receiptNumber = *number;
    if (std::string date = askLine("date? ", "päiväys? "); !date.empty()) node.date.set(date);
    screen().write(say("new header? ", "uusi otsikko ?  "));
    core::NameField title = core::blankNameField();
    shell::nameInput(title);
    if (!core::isBlankName(title)) node.title = title;
    if (std::string explanation = askLine("explanation? ", "lisäselityksiä?  ");
        !explanation.empty())
        node.explanation.set(explanation);
    // Tests the number as it stands after the first question: a receipt just renumbered 0 is not
    // asked for a sum.
    if (node.receiptNumber <= 0) return;
    std::optional<double> typed = typedDecimal(askLine("sum ?", "summa ?"));
    // A sum too large for a real48 is no sum either.
    if (std::optional<tree::Real48> sum = typed ? tree::fromDouble(*typed) : std::nullopt)
        node.sum = *sum;
}

}  // namespace

// Each match becomes currentNode until K is read, so without K the last one stays. With matches A,
// B and C and K pressed during B, B is kept, pauseMs drops to 0 and C is shown without a wait.
void findByReceiptNumber(std::int16_t number, tree::AccountNode* start) {
    std::uint64_t pauseMs = firstPauseMs;
    tree::forEachPreorder(start, [&](tree::AccountNode& node) {
        if (node.receiptNumber != number) return;
        state().nameFound = true;
        std::uint8_t& lastKey = state().lastKey;
        if (!isStopKey(lastKey) && lastKey != passedOver) state().accounts.currentNode = &node;
        showNode(node);
        shell::writeAt(30, 15, say("stop= press \"K\" ", "pysäytys painamalla K "));
        pauseWatchingKeys(pauseMs);
        while (machine().keyPressed()) lastKey = shell::readOneKey();
        if (isStopKey(lastKey)) {
            state().accounts.currentNode = &node;
            pauseMs = 0;
            lastKey = passedOver;
        }
    });
}

// The upward pass recomputes parents, so it has to start below the changed node for that node's
// own sum to be included. With children B and C under it, and D under C, the descent goes B, C, D.
void recomputeSumsAbove(tree::AccountNode& changed) {
    tree::AccountNode* node = &changed;
    if (node->firstChild) {
        node = node->firstChild;
        while (node->firstChild || node->nextSibling)
            node = node->firstChild ? node->firstChild : node->nextSibling;
    }
    accounts::recomputeSumsAbove(*node, LevelTicks::silent);
}

void changeByReceiptNumber() {
    // A K left from an earlier command would count as a stop at the first match. Once is enough
    // for all tries, since a search without a match leaves lastKey alone.
    state().lastKey = '?';
    screen().setCursorShape(5, 7);
    tree::AccountNode* const previous = state().accounts.currentNode;
    for (;;) {
        const std::optional<std::int16_t> number = askForTheNumber();
        if (!number) return;
        state().nameFound = false;
        state().accounts.currentNode = nullptr;
        findByReceiptNumber(*number, state().accounts.treeRoot);
        if (state().nameFound) break;
        // The current node stays what it was while nothing is chosen.
        state().accounts.currentNode = previous;
        shell::writeAt(21, 6, shell::text("not here ? "));
        machine().pauseMs(notFoundPauseMs);
    }
    // Not null: the loop ends only after a match, and with lastKey reset the first match has set
    // currentNode.
    tree::AccountNode& node = *state().accounts.currentNode;
    // Shown again because the screen may hold a later match than the one picked.
    showNode(node);
    screen().textColor(lightRed);
    screen().writeLine(say("Give the new notes !", "ANNA UUDET TIEDOT !"));
    askForTheFields(node);
    recomputeSumsAbove(node);
    screen().writeLine(say("THE NEW DATA ACCEPTED !", "tiedot muutettu !"));
    machine().pauseMs(acceptedPauseMs);
}

}  // namespace accounts
