/*
 * Turns one node into four lines of text, its kind, date, title and sum, on a cleared screen. The
 * helpers build each line from the node's fields, so that the screen and the printer copy share
 * them. The copy is written last, from the same unchanged node.
 */
#include "accounts/node_summary.h"

#include <string>

#include "accounts/sum_format.h"
#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/nodes.h"

namespace accounts {
namespace {

using shell::say;

using platform::colour::black;
using platform::colour::lightGrey;
using platform::colour::lightRed;
using platform::colour::white;
// Least widths, not limits: a 10-character date gets two blanks before it, and a longer text
// pushes the line out.
constexpr int dateWidth = 12, explanationWidth = 20;

// receiptNumber also tells accounts from receipts, so both marks are tested before the value is
// printed as a number.
std::string kindLine(const tree::AccountNode& node) {
    if (node.receiptNumber == tree::incomeAccountMark)
        return say("INCOME ACCOUNT ! ", "TULOTILI ! ");
    if (node.receiptNumber == tree::expenseAccountMark)
        return say("EXPENSE ACCOUNT ! ", "MENOTILI ! ");
    return say("receipt number: ", "tositenro: ") + std::to_string(node.receiptNumber);
}

std::string dateText(const tree::AccountNode& node) {
    return rightAligned(node.date.text(), dateWidth);
}

std::string titleLine(const tree::AccountNode& node) {
    return core::nameFieldText(node.title) + " , " +
           rightAligned(node.explanation.text(), explanationWidth);
}

// The printer copy has the title before the date, and one label in both languages.
void printSummary(const tree::AccountNode& node) {
    platform::PrinterPort& printer = platform::machine().printer();
    printer.writeLine(kindLine(node));
    printer.writeLine(titleLine(node));
    printer.writeLine(say("DATE: ", "PÄIVÄYS: ") + dateText(node));
    printer.writeLine("    SUMMA:" + formatSum(node.sum));
}

}  // namespace

void showNode(const tree::AccountNode& node) {
    platform::TextConsole& screen = platform::screen();
    screen.textColor(white);
    screen.textBackground(black);
    screen.clearScreen();
    // This empty line and the four below it fix the layout: five line ends take the cursor from
    // row 1 to row 6, so one more line here would move the callers' lists.
    screen.writeLine();
    screen.writeLine(kindLine(node));
    screen.textColor(lightGrey);
    screen.write(say("DATE: ", "PÄIVÄYS: "));
    screen.textColor(lightRed);
    screen.writeLine(dateText(node));
    screen.writeLine(titleLine(node));
    screen.textColor(white);
    screen.write(say("SUM: ", "SUMMA: "));
    screen.textColor(lightRed);
    screen.writeLine(formatSum(node.sum));
    if (core::state().printCopy) printSummary(node);
}

}  // namespace accounts
