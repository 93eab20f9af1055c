#pragma once
// The two framed windows of the list-search screens and how each is drawn: its frame, the 17
// lines it shows from its top line on, its page buttons, and the one-line scroll of its text.
#include <string>

#include "view/screen_lines.h"

namespace view {

enum class WindowId { card = 0, list = 1 };

// A window's frame in text cells (1-based, inclusive) and the colour of its frame and text.
struct ScrollWindow {
    int left, top, right, bottom;
    int colour;
};

const ScrollWindow& scrollWindow(WindowId id);

// The lines a window shows and its last line. Lines past the last one, or past the lines
// held, read as blank and are not written.
struct WindowLines {
    const ScreenLines* lines;
    int last;

    const std::string& line(int number) const;
    bool holds(int number) const;
};

struct DrawOptions {
    bool listMode;
    // Written in red on row 25 while the list is active, blanked while the card is (CP437).
    const std::string& listModeNote;
    // Only the lines are written again, over blanks; the frame and buttons stay.
    bool contentOnly;
};

// The window with its lines from `firstLine` on.
void drawScrollWindow(WindowId id, const WindowLines& lines, int firstLine,
                      const DrawOptions& options);

// Moves the window's text one line with the video BIOS after its top line became `topLine`:
// up (`direction` 1) or down (-1). Only the line that comes into view is written, and the
// buttons of the row the scroll moves are written again.
void scrollByBios(WindowId id, const WindowLines& lines, int topLine, int direction);

}  // namespace view
