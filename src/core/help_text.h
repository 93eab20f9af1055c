#pragma once
// The lines of a help file as the help viewer shows them by number.
#include <array>
#include <cstddef>
#include <string>

namespace core {

constexpr int helpLineCount = 201;
constexpr std::size_t helpLineWidth = 80;
// What a line the file does not reach holds, so every page has something to overwrite with.
constexpr std::size_t unfilledLineWidth = 76;

struct HelpText {
    // CP437. Lines the file fills hold its text (possibly empty); the others 76 blanks.
    std::array<std::string, helpLineCount> lines;

    HelpText() { lines.fill(std::string(unfilledLineWidth, ' ')); }
};

}  // namespace core
