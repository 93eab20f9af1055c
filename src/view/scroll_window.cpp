#include "view/scroll_window.h"

#include <array>
#include <cstdint>

#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"

namespace view {
namespace {

using platform::screen;

using platform::colour::black;
using platform::colour::cyan;
using platform::colour::red;
// Must equal bottom - top - 3 for both windows: the card's lines fill rows 4 to 20, the list's
// rows 6 to 22.
constexpr int shownLines = 17;
// The window's lines start in the third row below its top.
constexpr int firstLineRowOffset = 3;
constexpr int noteRow = 25;
// Blanks that wipe the note; a longer note would leave its end on screen.
constexpr int noteBlanks = 40;

// Indexed by the value of WindowId, so the order here must follow that enum.
constexpr std::array<ScrollWindow, 2> windows = {{
    {1, 1, 79, 21, cyan},  // the card
    {1, 3, 70, 23, red},   // the list
}};

// Lives as long as the program, so WindowLines::line can return a reference to it.
const std::string blank;

// Lines are written from the third column of the window and end at the right edge of the
// rectangle its text scrolls in, so the frame is never written over.
int textColumn(const ScrollWindow& window) {
    return window.left + 2;
}
// The card gets 75 characters, columns 3 to 77, and the list 66, columns 3 to 68.
int textWidth(const ScrollWindow& window) {
    return window.right - 2 - textColumn(window) + 1;
}

void writeLineAt(const ScrollWindow& window, const WindowLines& lines, int number, int row) {
    // A number outside the text leaves its row as it is, so old text must have been blanked
    // beforehand.
    if (!lines.holds(number)) return;
    const std::string& text = lines.line(number);
    shell::writeAt(textColumn(window), row, text.substr(0, textWidth(window)));
}

void writeNote(const DrawOptions& options) {
    if (options.listModeNote.empty()) return;
    if (options.listMode)
        shell::writeAt(1, noteRow, red, options.listModeNote);
    else
        shell::writeAt(1, noteRow, red, std::string(noteBlanks, ' '));
}

// The text area: the row of the far buttons from the text column up to them, and every line
// row inside the frame.
void blankContent(const ScrollWindow& window) {
    // In the card these are 69 blanks, columns 3 to 71, which spares the far buttons that start at
    // column 74. The line rows get 76, up to column 78, just inside the frame.
    shell::writeAt(textColumn(window), window.top + 2,
                   std::string(window.right - window.left - 9, ' '));
    for (int row = window.top + firstLineRowOffset; row <= window.bottom - 1; ++row)
        shell::writeAt(textColumn(window), row, std::string(window.right - window.left - 2, ' '));
}

void writeButtons(const ScrollWindow& window) {
    shell::writeAt(window.right - 4, window.top + 1, "<");
    shell::writeAt(window.right - 2, window.top + 1, ">");
    shell::writeAt(window.right - 5, window.top + 2, shell::text("▐<"));
    shell::writeAt(window.right - 2, window.top + 2, ">>");
}

}  // namespace

const ScrollWindow& scrollWindow(WindowId id) {
    return windows[static_cast<int>(id)];
}

const std::string& WindowLines::line(int number) const {
    return holds(number) ? (*lines)[number - 1] : blank;
}

// Line numbers start at 1 and are bounded by both last and the real size. With last at 0 the lines
// pointer is not touched.
bool WindowLines::holds(int number) const {
    return number >= 1 && number <= last && number <= static_cast<int>(lines->size());
}

void drawScrollWindow(WindowId id, const WindowLines& lines, int firstLine,
                      const DrawOptions& options) {
    const ScrollWindow& window = scrollWindow(id);
    if (!options.contentOnly)
        shell::drawBox(window.left, window.top, window.right, window.bottom, window.colour, black);
    writeNote(options);
    // Set after the box and the note, which are drawn in colours of their own.
    screen().textBackground(black);
    screen().textColor(window.colour);
    if (options.contentOnly) blankContent(window);
    for (int i = 0; i < shownLines; ++i)
        writeLineAt(window, lines, firstLine + i, window.top + firstLineRowOffset + i);
    if (!options.contentOnly) writeButtons(window);
    shell::writeAt(70, 24, "EXIT=Esc");
    shell::writeAt(70, 25, "========");
}

// topLine is the first line after the scroll. A positive direction moves the text up and writes
// line topLine + 16 in the bottom row; otherwise the text moves down and topLine itself goes into
// the first row.
void scrollByBios(WindowId id, const WindowLines& lines, int topLine, int direction) {
    const ScrollWindow& window = scrollWindow(id);
    const auto fill = static_cast<std::uint8_t>(black << 4 | window.colour);
    const int left = textColumn(window), top = window.top + 2;
    const int right = window.right - 2, bottom = window.bottom - 1;
    screen().textBackground(black);
    screen().textColor(window.colour);
    if (direction > 0) {
        screen().scrollUp(left, top, right, bottom, fill);
        writeLineAt(window, lines, topLine + shownLines - 1, bottom);
    } else {
        screen().scrollDown(left, top, right, bottom, fill);
        writeLineAt(window, lines, topLine, window.top + firstLineRowOffset);
    }
    // The scrolled rectangle takes in the far buttons' row, so they are written again.
    shell::writeAt(window.right - 5, window.top + 2, shell::text("▐< >>"));
}

}  // namespace view
