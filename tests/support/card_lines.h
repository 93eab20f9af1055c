#pragma once
// Reading the lines of the card screens in the tests: a line without its trailing blanks, and
// texts padded to the columns the cards line their values up in.
#include <string>

#include "view/list_search_screen.h"

namespace testsupport {

inline std::string trimmed(std::string text) {
    return text.erase(text.find_last_not_of(' ') + 1);
}

// Line `number` (1-based) without its trailing blanks, or "(none)" past the last line.
inline std::string cardLine(const view::ScreenLines& card, int number) {
    return number <= static_cast<int>(card.size()) ? trimmed(card[number - 1]) : "(none)";
}

inline std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

}  // namespace testsupport
