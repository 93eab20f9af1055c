#include "shell/console_helpers.h"

#include <optional>
#include <string>

#include "core/name_case.h"
#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"

namespace shell {

namespace {

// Frame characters of the double-line box.
constexpr std::uint8_t frameTopLeft = 201;      // ╔
constexpr std::uint8_t frameHorizontal = 205;   // ═
constexpr std::uint8_t frameTopRight = 187;     // ╗
constexpr std::uint8_t frameVertical = 186;     // ║
constexpr std::uint8_t frameBottomLeft = 200;   // ╚
constexpr std::uint8_t frameBottomRight = 188;  // ╝

constexpr std::uint8_t highlightAttribute = 65;  // blue on red
constexpr std::uint8_t restoredAttribute = 11;   // light cyan on black

// How often kantelvo's name input looks for Esc at the head of the keyboard buffer.
constexpr int escapeCheckMs = 100;

// Pre: field is blank. Keeps the first 30 characters, upper-cased.
void storeName(core::NameField& field, const std::string& name) {
    for (std::size_t i = 0; i < name.size() && i < field.size(); ++i)
        field[i] = core::upperCasedNameCharacter(static_cast<std::uint8_t>(name[i]));
}

// Waits until the entry either ends before a name starts (Esc at the head of the buffer) or
// the line input is to take over. Blanks before the name, extended keys and the controls the
// line editor ignores are taken from the buffer and passed over; the key that starts the line
// (Enter included) is left at the head, so the line editor has the whole line and Backspace
// can take back its first character too.
bool waitForLineStart() {
    platform::Machine& pc = platform::machine();
    for (;;) {
        std::optional<platform::Key> head = pc.peekKey();
        if (!head) {
            pc.pauseMs(escapeCheckMs);
            continue;
        }
        // Esc is caught before the line input sees it: the line editor would swallow it.
        if (head->character == platform::keys::escape && head->scanCode == platform::scan::escape) {
            core::state().nameEscaped = true;
            return false;
        }
        if (head->character == platform::keys::enter || head->character > platform::keys::space)
            return true;
        if (head->character == platform::keys::escape) {
            pc.readKey();
            return false;
        }
        if (pc.readKey() == 0) pc.readKey();  // an extended key has no place in a line
    }
}

void kantelvoNameInput(core::NameField& field) {
    platform::Machine& pc = platform::machine();
    field = core::blankNameField();
    core::state().nameEscaped = false;
    if (waitForLineStart()) {
        // The whole line is read, so characters past the 30th are dropped, not left waiting
        // in the buffer. Blanks the editing left before the name are skipped as typed ones are.
        std::string typed = pc.readLine();
        std::size_t start = typed.find_first_not_of(' ');
        if (start != std::string::npos) storeName(field, typed.substr(start));
    }
    pc.discardKeys();
    pc.pauseMs(100);
    core::state().lastKey = '?';
    // The Esc test looks at the head of the buffer; marking it used keeps an Esc that was
    // already handled from firing again at the next name input.
    pc.consumeHeadKey();
}

void saldomaNameInput(core::NameField& field) {
    core::state().nameEscaped = false;
    std::string line = platform::machine().readLine();
    if (line.empty()) return;
    std::size_t start = line.find_first_not_of(' ');
    field = core::blankNameField();
    if (start != std::string::npos) storeName(field, line.substr(start));
}

void setRowAttributes(int row, int firstColumn, int lastColumn, std::uint8_t attribute) {
    platform::TextConsole& screen = platform::screen();
    // Screen coordinates here count from 0; the console counts from 1.
    if (screen.cellAt(1, row + 1).character == '*') return;
    for (int column = firstColumn; column <= lastColumn; ++column)
        screen.setAttributeAt(column + 1, row + 1, attribute);
}

}  // namespace

void nameInput(core::NameField& field) {
    if (core::traits().kantelvoNameInput)
        kantelvoNameInput(field);
    else
        saldomaNameInput(field);
}

void drawBox(int x1, int y1, int x2, int y2, int frameColour, int backgroundColour) {
    platform::TextConsole& screen = platform::screen();
    screen.textBackground(backgroundColour);
    const int width = x2 - x1 + 1;
    for (int row = y1; row <= y2; ++row) {
        screen.gotoXY(x1, row);
        screen.write(std::string(width > 0 ? width : 0, ' '));
    }
    screen.textColor(frameColour);
    for (int row = y1; row <= y2; ++row) {
        screen.gotoXY(x1, row);
        screen.writeChar(frameVertical);
        if (row > y1 && row < y2) {
            screen.gotoXY(x2, row);
            screen.writeChar(frameVertical);
        }
    }
    const std::string rule(width > 2 ? width - 2 : 0, static_cast<char>(frameHorizontal));
    screen.gotoXY(x1, y1);
    screen.writeChar(frameTopLeft);
    screen.write(rule);
    screen.writeChar(frameTopRight);
    screen.gotoXY(x1, y2);
    screen.writeChar(frameBottomLeft);
    screen.write(rule);
    screen.writeChar(frameBottomRight);
}

void highlightRow(int row, int firstColumn, int lastColumn) {
    setRowAttributes(row, firstColumn, lastColumn, highlightAttribute);
}

void restoreRow(int row, int firstColumn, int lastColumn) {
    setRowAttributes(row, firstColumn, lastColumn, restoredAttribute);
}

bool printerReady() {
    platform::Machine& pc = platform::machine();
    if (pc.printer().writeLine("")) return true;
    pc.console().gotoXY(30, 15);
    pc.console().write(say("the printer is not on ??", "kirjoitin ei ole kunnossa ??"));
    pc.pauseMs(1500);
    return false;
}

bool isYes(std::uint8_t key) {
    return key == 'K' || key == 'Y' || key == 'k' || key == 'y';
}

std::uint8_t readOneKey() {
    std::uint8_t key = platform::machine().readKey();
    if (key == 0) platform::machine().readKey();
    return key;
}

void waitForEnter() {
    platform::machine().readLine();
}

void writeAt(int column, int row, std::string_view cp437) {
    platform::TextConsole& screen = platform::screen();
    screen.gotoXY(column, row);
    screen.write(cp437);
}

void writeAt(int column, int row, int colour, std::string_view cp437) {
    platform::screen().textColor(colour);
    writeAt(column, row, cp437);
}

}  // namespace shell
