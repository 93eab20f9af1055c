/*
 * Puts list lines on the screen, copies them to the printer on request, and stops at the end of a
 * screenful. Paging comes in separate forms: countListLine works through listLineCount, lastKey
 * and listInterrupted in the program state, writeAlphabeticalList counts for itself and is not
 * ended by Esc, and branchPagePrompt reports Esc only by its return value. pagePrompt sets
 * listInterrupted but does not clear it, so a walk has to begin with the flag and the counter
 * reset, as readSearchPart does.
 */
#include "shell/list_writer.h"

#include <iterator>

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/sounds.h"

namespace shell {
namespace {

using platform::machine;
using platform::screen;

using platform::colour::lightRed;
using platform::colour::white;
constexpr int pageLines = 22;
constexpr int alphabeticalLinePauseMs = 50;
constexpr int promptToneHz = 200, promptToneMs = 50;

void writeParts(std::initializer_list<LinePart> parts) {
    for (const LinePart& part : parts) {
        screen().textColor(part.colour);
        screen().write(part.text);
    }
    screen().writeLine();
}

}  // namespace

void writeListLine(std::initializer_list<LinePart> parts) {
    writeParts(parts);
    std::string printed;
    for (const LinePart& part : parts) printed += part.text;
    printListLine(printed);
}

void writeListLine(std::initializer_list<LinePart> parts, std::string_view printed) {
    writeParts(parts);
    printListLine(printed);
}

void printListLine(std::string_view cp437) {
    if (core::state().printCopy) machine().printer().writeLine(cp437);
}

void countListLine() {
    // The count rises before the test, so a caller that counts before it writes gets 21 lines on
    // the first screenful and 22 on the later ones.
    if (++core::state().listLineCount % pageLines == 0) pagePrompt();
}

void pagePrompt() {
    beep(promptToneHz, promptToneMs);
    // Without this a key typed ahead while the list was running would answer the prompt before it
    // could be read.
    machine().discardKeys();
    screen().writeLine(say("press ENTER...interrupt=ESC", "ENTERillä lisää...ESC keskeyttää"));
    core::state().lastKey = readOneKey();
    if (core::state().lastKey == platform::keys::escape) core::state().listInterrupted = true;
}

void listStartPrompt() {
    screen().writeLine(
        say("interrupt= press Esc", "listauksen keskeytys tarvittaessa painamalla Esc"));
    screen().writeLine(say("press ENTER", "paina ENTER"));
    core::state().lastKey = readOneKey();
}

void writeAlphabeticalList(int lines, const std::function<std::string(int)>& line) {
    for (int number = 1; number <= lines; ++number) {
        if (number % pageLines == 0) {
            screen().textColor(lightRed);
            screen().write(say("press ENTER for more", "ENTER:illä lisää"));
            waitForEnter();
            screen().textColor(white);
        }
        screen().writeLine(line(number));
        machine().pauseMs(alphabeticalLinePauseMs);
    }
}

bool branchPagePrompt() {
    screen().textColor(white);
    screen().writeLine();
    screen().writeLine(
        say("press ENTER for more.. Esc interrupts", "ENTER: illä lisää... Esc keskeyttää"));
    return readOneKey() == platform::keys::escape;
}

core::NameField readSearchPart(std::string_view english, std::string_view finnish) {
    core::state().listInterrupted = false;
    core::state().listLineCount = 0;
    screen().write(say(english, finnish));
    core::NameField part = core::blankNameField();
    nameInput(part);
    screen().clearScreen();
    return part;
}

void writeSearchCount(std::string_view count) {
    screen().writeLine(count);
    printListLine(count);
    printListLine();
    printListLine();
}

int generationColour(int depth) {
    static constexpr int firstColours[] = {1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15};
    constexpr int listed = static_cast<int>(std::size(firstColours));
    using platform::colour::lightBlue;
    constexpr int brightColours = 7;
    if (depth < listed) return firstColours[depth];
    // `depth` must not be negative, as it indexes the table directly. Depth 12 takes the last
    // entry, 15; depth 13 gives 9 + 0 = 9, depth 19 gives 15 and depth 20 is back at 9.
    return lightBlue + (depth - listed) % brightColours;
}

std::string headingRule() {
    // The parentheses matter: braces would make a string of the two characters 64 and "=".
    return std::string(64, '=');
}

}  // namespace shell
