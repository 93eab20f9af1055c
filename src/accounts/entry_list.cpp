/*
 * Lists the tree's nodes by receipt number on the screen and, if wanted, on the printer. The tree
 * itself is not reordered: pointers to its nodes are collected in preorder and then sorted. The
 * user's answers about printing and accounts are taken before the heading, and a prompt after each
 * full page lets the list be stopped early.
 */
#include "accounts/entry_list.h"

#include <algorithm>
#include <string>

#include "accounts/account_sums.h"
#include "accounts/sum_format.h"
#include "core/program_state.h"
#include "core/scoped_flag.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/list_writer.h"
#include "shell/sounds.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"

namespace accounts {
namespace {

using core::state;
using platform::machine;
using platform::screen;
using shell::say;

using platform::colour::red;
// Lines written between two page prompts; the heading is not counted.
constexpr int pageLines = 21;
constexpr int stopToneHz = 200, stopToneMs = 200;

// The number is right-aligned to 4 columns, so receipt 7 starts the line as three blanks and
// \"7\". Only the marks 0 and -1 add an ending.
std::string entryLine(const tree::AccountNode& node) {
    std::string line = rightAligned(std::to_string(node.receiptNumber), 4) + "   " +
                       core::nameFieldText(node.title) + "  " + formatSum(node.sum);
    if (node.receiptNumber == tree::expenseAccountMark)
        line += say("  expense account", "  menotili");
    else if (node.receiptNumber == tree::incomeAccountMark)
        line += say("  income account", "  tulotili");
    return line;
}

// The prompt after a full page; false when the user stopped the list with Q.
bool pagePrompt() {
    // The whole attribute is saved, since the prompt changes the text colour, and is put back
    // before the key is judged, so the list's colours return whether it goes on or stops.
    const std::uint8_t colour = screen().textAttribute();
    screen().textColor(red);
    screen().writeLine(
        say("press ENTER for more... interrupt=Q", "ENTER: illä lisää... Q keskeyttää"));
    const std::uint8_t key = shell::readOneKey();
    screen().setTextAttribute(colour);
    if (key != 'Q' && key != 'q') return true;
    shell::beep(stopToneHz, stopToneMs);
    return false;
}

}  // namespace

// The pointers refer to the tree's own nodes, so the result is usable only while those nodes
// exist.
std::vector<const tree::AccountNode*> entriesInNumberOrder(const tree::AccountNode* root,
                                                           bool withAccounts) {
    std::vector<const tree::AccountNode*> listed;
    tree::forEachPreorder(root, [&](const tree::AccountNode& node) {
        // Without accounts, just the numbers 0 and -1 are left out; a node numbered -5 is an entry
        // and stays in.
        if (withAccounts || !isAccount(node)) listed.push_back(&node);
    });
    // Every number in ascending order, those below the accounts' -1 first, so the list is what
    // its heading says and no receipt is left out; equal numbers keep their tree order.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const tree::AccountNode* left, const tree::AccountNode* right) {
                         // Strictly less, as the sort requires: with <= equal numbers would each
                         // come before the other. Tree order 3, -1, 3, 0 becomes -1, 0, 3, 3, with
                         // the first 3 still ahead of the second.
                         return left->receiptNumber < right->receiptNumber;
                     });
    return listed;
}

void entriesByNumber() {
    screen().clearScreen();
    screen().write(say("print Y/N? ", "kirjoittimelle K/E? "));
    // The printer is checked only after a yes. If it is not ready, the flag is false and the list
    // still appears on the screen.
    core::ScopedFlag printing(state().printCopy,
                              shell::isYes(shell::readOneKey()) && shell::printerReady());
    screen().writeLine();
    screen().write(say("only receipts(R) or also the accounts(any other key)? ",
                       "vain viennit (V) vaiko myös tilien summat (muu näppäin)? "));
    const std::uint8_t key = shell::readOneKey();
    screen().writeLine();
    // The English and Finnish letters both count in either language; any other key, Enter
    // included, brings in the accounts.
    const bool withAccounts = !(key == 'R' || key == 'r' || key == 'V' || key == 'v');
    const std::string heading =
        say("ENTRIES IN ASCENDING ORDER: ", "VIENNIT NUMEROJÄRJESTYKSESSÄ: ");
    screen().writeLine(heading);
    shell::printListLine(heading);
    int written = 0;
    for (const tree::AccountNode* node :
         entriesInNumberOrder(state().accounts.treeRoot, withAccounts)) {
        const std::string line = entryLine(*node);
        screen().writeLine(line);
        shell::printListLine(line);
        if (++written % pageLines == 0 && !pagePrompt()) break;
    }
    screen().writeLine();
    screen().textColor(red);
    screen().write(say("ENTER=exit", "poistuminen ENTER:illä "));
    shell::waitForEnter();
}

}  // namespace accounts
