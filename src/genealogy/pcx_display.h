#pragma once
// pcxDisplay: a PCX picture shown full-screen in the video BIOS mode its header asks for, with
// its palette, each line at its own line number from the left edge of the screen.
#include <string_view>

namespace genealogy {

// Reads the header of the named file (CP437, a plain name of the current directory), sets the
// video mode and the palette, and decodes and paints the lines. True when the whole picture is
// shown; otherwise the error report has been shown and the screen is text again.
bool pcxDisplay(std::string_view name);

// The error report: 80 x 25 colour text with "ERROR" and, on the next line, the message (at
// most 80 characters), left for a while to be read.
void photoErrorReport(std::string_view message);

}  // namespace genealogy
