/*
 * Builds and writes the one-line description of a node, with an ending chosen by its receipt
 * number. The text functions only build strings; listLine also advances the shared line count and
 * obeys the interruption flag.
 */
#include "accounts/list_line.h"

#include "accounts/sum_format.h"
#include "core/program_state.h"
#include "platform/colours.h"
#include "shell/bilingual.h"
#include "shell/list_writer.h"
#include "tree/nodes.h"

namespace accounts {
namespace {

using platform::colour::lightRed;

}  // namespace

std::string listLineEnding(const tree::AccountNode& node) {
    if (node.receiptNumber > 0)
        return shell::say("   receipt number:  ", "   tositenro:  ") +
               std::to_string(node.receiptNumber);
    // Positive numbers are already handled, so 0 and -1 are tested here; a number such as -3
    // reaches the empty ending.
    if (node.receiptNumber == tree::incomeAccountMark)
        return shell::say("  INCOME ACCOUNT", "  TULOTILI");
    if (node.receiptNumber == tree::expenseAccountMark)
        return shell::say("  EXPENSE ACCOUNT", "  MENOTILI");
    return {};
}

std::string listLineText(const tree::AccountNode& node) {
    return core::nameFieldText(node.title) + ": " + formatSum(node.sum) + listLineEnding(node);
}

bool listLine(const tree::AccountNode& node) {
    // Counting comes first because its page prompt may set listInterrupted, which the next line
    // tests before anything is written.
    shell::countListLine();
    if (core::state().listInterrupted) return false;
    shell::writeListLine({{lightRed, listLineText(node)}});
    return true;
}

}  // namespace accounts
