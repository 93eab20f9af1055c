#pragma once
// The graphics drivers and font linked into the program, the choice of driver and mode at
// start-up, and the dialog of the configuration screen that changes them for the run.
#include <cstdint>
#include <string_view>

#include "core/program_traits.h"

namespace shell {

// Registers the linked drivers and the font in their fixed order, charging the heap for the
// name table (kantelvo) or the title index (saldoma) before the drivers and for the help text
// buffer before the font. A failed registration ends the program through graphicsErrorExit.
void registerGraphics();

// What registerGraphics charges the node heap for the program: what a tree never has.
std::uint64_t heapChargedAtStart(const core::ProgramTraits& traits);

// Writes "name: " and the graphics library's message for its last error, then ends the
// program with exit code 1.
[[noreturn]] void graphicsErrorExit(std::string_view name);

// Start-up: detects the adapter (anything above VGA runs as VGA mode 2), initialises graphics
// once to learn screenMaxX and screenMaxY, and comes back to a cleared text screen in yellow.
void detectGraphics();

enum class DialogOutcome { backToConfiguration, leaveToMainLoop };

// The "change graphic mode" dialog: a warning, one key to go on, then the driver and mode
// numbers into graphDriver and graphMode. The numbers take effect when the configuration
// screen is left through reinitialiseGraphics. leaveToMainLoop when the user declined or typed
// something that is not a whole number.
DialogOutcome graphicsModeDialog();

// Initialises graphics again with graphDriver and graphMode (driver 0 detects and stores the
// result back) and returns to text mode. screenMaxX and screenMaxY keep their start-up values.
void reinitialiseGraphics();

}  // namespace shell
