#include "accounts/branch_report.h"

#include "accounts/sum_format.h"
#include "accounts/title_index.h"
#include "accounts/title_search.h"
#include "core/program_state.h"
#include "core/scoped_flag.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/list_writer.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts {
namespace {

using core::state;
using platform::machine;
using platform::screen;
using shell::say;

constexpr int pageNodes = 20;
constexpr int notFoundPauseMs = 2000;

// Reads the title to report; false when it begins with Q. Enter alone stands for the root.
bool askForTheTitle(core::NameField& title) {
    screen().writeLine(say("Account to show ? Type the title,  ENTER = root ... Q=exit ",
                           "Minkä tilin tasot TULOSTETAAN?  ENTER = juuritili... Q=poistuminen"));
    title = core::blankNameField();
    shell::nameInput(title);
    if (title[0] == 'Q') return false;
    if (core::isBlankName(title)) title = state().accounts.treeRoot->title;
    return true;
}

enum class PrinterAnswer { screenOnly, printed, notReady };

// A printer that was wanted and is not ready leaves the lines out.
PrinterAnswer askForThePrinter() {
    screen().write(
        say("DO you want this printed ?  Y/N", "HALUATKO TILIHAARAN  KIRJOITTIMELLE ? K/E"));
    const bool wanted = shell::isYes(shell::readOneKey());
    screen().writeLine();
    if (!wanted) return PrinterAnswer::screenOnly;
    if (!shell::printerReady()) {
        screen().writeLine();  // the heading starts on a line of its own below the message
        return PrinterAnswer::notReady;
    }
    return PrinterAnswer::printed;
}

void heading(const tree::AccountNode& account) {
    const std::string title = core::nameFieldText(account.title) + " :";
    screen().writeLine(say("accounts, entries/ ", "alatilit ja viennit/ ") + title);
    screen().writeLine(shell::headingRule());
    screen().writeLine();
    // The printed heading has always had its own spelling.
    shell::printListLine(say("accouts, entries/ ", "alatilit ja viennit/ ") + title);
    shell::printListLine(shell::headingRule());
    shell::printListLine();
}

void branchLines(tree::AccountNode& account) {
    tree::walkPreorderWithDepthUntil(&account, [](const tree::AccountNode& node, int depth) {
        const int colour = shell::generationColour(depth);
        bool interrupted = false;
        // Counting comes before the test, so the prompt appears before the lines of nodes 20, 40
        // and so on. When the user interrupts there, that node's line is still written and
        // counted, because the answer is returned only at the end.
        if (++nodeCount() % pageNodes == 0) interrupted = shell::branchPagePrompt();
        shell::writeListLine({{colour, branchReportLine(node, depth)}});
        // Having no children is what counts as an entry here, so an account with nothing below it
        // is included.
        if (!node.firstChild) ++leafCount();
        return interrupted;
    });
}

// The counts of the whole branch, for totals shown without its lines.
void countBranch(tree::AccountNode& account) {
    tree::forEachPreorder(&account, [](const tree::AccountNode& node) {
        ++nodeCount();
        if (!node.firstChild) ++leafCount();
    });
}

void totals() {
    const std::string total = say("Total: ", "Yht: ") + std::to_string(nodeCount()) +
                              say("  with: ", "  josta vientejä: ") + std::to_string(leafCount()) +
                              say(" entries", "");
    screen().writeLine(total);
    shell::printListLine(total);
    screen().write(say(" ENTER=exit", "poistuminen ENTER:illä"));
    shell::waitForEnter();
}

// One branch: false when the user left with a title beginning with Q.
bool reportOneBranch() {
    core::NameField title;
    if (!askForTheTitle(title)) return false;
    state().nameFound = false;
    findByTitle(title, state().accounts.treeRoot);
    if (!state().nameFound) {
        screen().writeLine(say("not here ! Type right !", " ei löydy. Näppäile nimi oikein !"));
        machine().pauseMs(notFoundPauseMs);
        return true;
    }
    tree::AccountNode& account = *state().accounts.currentNode;
    nodeCount() = 0;
    leafCount() = 0;
    const PrinterAnswer answer = askForThePrinter();
    core::ScopedFlag printing(state().printCopy, answer == PrinterAnswer::printed);
    const bool withLines = answer != PrinterAnswer::notReady;
    heading(account);
    // Without a ready printer the lines are left out, but the totals are still the branch's.
    if (withLines)
        branchLines(account);
    else
        countBranch(account);
    totals();
    return true;
}

}  // namespace

std::string branchReportLine(const tree::AccountNode& node, int depth) {
    std::string dots;
    // Each level indents by two pairs of dot and blank: depth 0 gives none, depth 2 gives four
    // pairs, or 8 columns.
    for (int i = 0; i < 2 * depth; ++i) dots += ". ";
    return dots + core::nameFieldText(node.title) + "   " + formatSum(node.sum);
}

void accountBranchReport() {
    if (!state().accounts.treeRoot) return;
    screen().clearScreen();
    while (reportOneBranch()) {
    }
}

}  // namespace accounts
