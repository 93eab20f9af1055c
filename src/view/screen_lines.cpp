#include "view/screen_lines.h"

namespace view {

void setLine(ScreenLines& lines, int number, std::string text) {
    if (static_cast<int>(lines.size()) < number) lines.resize(number);
    lines[number - 1] = std::move(text);
}

void placeAt(std::string& line, int column, std::string_view text) {
    const std::size_t start = static_cast<std::size_t>(column - 1);
    if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
    line.replace(start, text.size(), text);
}

}  // namespace view
