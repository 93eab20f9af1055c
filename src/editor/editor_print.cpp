#include "editor/editor_print.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"

namespace editor {
namespace {

using platform::machine;
using platform::screen;

using platform::colour::black;
using platform::colour::white;
// Enough for any line number, and short enough to stay inside the box.
constexpr int entryLength = 10;

// A whole number as the console's number input takes it: blanks around it are allowed,
// anything else is not a number.
std::optional<long> numberIn(std::string_view entry) {
    std::size_t first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t last = entry.find_last_not_of(' ');
    entry = entry.substr(first, last - first + 1);
    if (entry.front() == '+') entry.remove_prefix(1);
    long value = 0;
    auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    if (error != std::errc() || end != entry.data() + entry.size()) return std::nullopt;
    return value;
}

std::optional<long> askNumber(int row, std::string_view english, std::string_view finnish) {
    screen().gotoXY(8, row);
    screen().write(shell::say(english, finnish));
    return numberIn(machine().readLine(entryLength));
}

void printRange(const tree::NotesText& text, long start, long end) {
    long last = text.lineCount();
    if (start > last) return;
    start = std::max(start, 1L);
    end = std::min(end, last);
    for (long number = start; number <= end; ++number)
        // A port that stops taking lines ends the printout; the notes stay as they are.
        if (!machine().printer().writeLine(text.line(static_cast<int>(number)))) break;
    machine().printer().reset();
}

}  // namespace

void printNotes(const tree::NotesText& text) {
    if (!shell::printerReady()) return;
    shell::drawBox(5, 3, 65, 12, black, white);
    auto start =
        askNumber(4, " line number to start printing?  ", " mistä rivistä alkaen tulostetaan?  ");
    if (!start) return;
    auto end = askNumber(5, " line number to end printing?  ", " mihin riviin saakka?  ");
    if (!end) return;
    screen().gotoXY(8, 9);
    screen().write(shell::say("OK... press any key to start printing (cancel=ESC)",
                              "OK... PAINA ENTER tai peruuta painamalla ESC"));
    std::uint8_t key = machine().readKey();
    if (key == 0) {
        machine().readKey();
    } else if (key == platform::keys::escape) {
        return;
    }
    printRange(text, *start, *end);
    // A printer behind a command prints each printout as one job, without waiting for the
    // editor to be left.
    machine().printer().endJob();
}

}  // namespace editor
