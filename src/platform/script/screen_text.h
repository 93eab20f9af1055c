#pragma once
// The text screen as a person reads it, in UTF-8: for dumps and for failure reports.
#include <string>

#include "platform/text_console.h"

namespace platform {

// One row (1-based) with the glyphs a person sees (CP437 1..31 as the PC's graphic
// characters), trailing blanks trimmed.
std::string rowAsUtf8(const TextConsole& console, int row);

// Every row, each ended by a line feed.
std::string screenAsUtf8(const TextConsole& console);

}  // namespace platform
