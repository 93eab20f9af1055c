#include "accounts/child_list.h"

#include <string>

#include "accounts/sum_format.h"
#include "core/short_string.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/nodes.h"

namespace accounts {
namespace {

using platform::machine;
using platform::screen;

using platform::colour::lightRed;
using platform::colour::white;
constexpr int receiptColumn = 42;
// The line counter starts at the summary's last row, and a screenful ends on a multiple of 23.
constexpr int firstLineCount = 6, screenfulLines = 23;

void writeChildLine(const tree::AccountNode& child) {
    screen().textColor(lightRed);
    screen().write(core::nameFieldText(child.title) + formatSum(child.sum));
    screen().gotoXY(receiptColumn, screen().whereY());
    if (child.receiptNumber > 0)
        screen().write(shell::say(" receipt number : ", " kuitin nro : ") +
                       std::to_string(child.receiptNumber));
    screen().writeLine();
}

// The same words in both languages. The prompt stays on the last row until Enter.
void waitForEnter(const char* prompt) {
    screen().textColor(white);
    screen().write(prompt);
    machine().readLine();
}

}  // namespace

void listChildren(const tree::AccountNode& account) {
    int lineCount = firstLineCount;
    bool paged = false;
    for (const tree::AccountNode* child = account.firstChild; child; child = child->nextSibling) {
        if (child != account.firstChild) ++lineCount;
        writeChildLine(*child);
        if (lineCount % screenfulLines == 0 && child->nextSibling) {
            screen().writeLine();
            waitForEnter("press ENTER for more");
            paged = true;
        }
    }
    if (paged) {
        screen().writeLine();
        waitForEnter("press ENTER ");
    }
}

}  // namespace accounts
