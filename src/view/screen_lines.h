#pragma once
// Lines of text screens made before they are shown: the list-search screen's list and cards,
// and the windows that show them.
#include <string>
#include <string_view>
#include <vector>

namespace view {

// Lines of CP437 text, line 1 first. The work areas hold as many lines as the tree needs.
using ScreenLines = std::vector<std::string>;

// Sets line `number` (1-based) of the lines, adding blank lines before it where needed.
void setLine(ScreenLines& lines, int number, std::string text);
// Writes the text into the line from `column` (1-based) on, over what stood there; a line too
// short for it is first filled out with blanks.
void placeAt(std::string& line, int column, std::string_view text);

}  // namespace view
