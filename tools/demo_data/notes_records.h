#pragma once
// The notes file beside a tree file: one record of 81 bytes per line, the 80 characters of the
// line padded with blanks and followed by "#", with no line ends.
#include <string>
#include <string_view>
#include <vector>

namespace demo {

enum class NotesEnd {
    extraBlankLine,  // kantelvo saves one blank line past the last line of text
    lastTextLine,    // saldoma saves exactly up to the last line of text
};

// Lines are UTF-8; returns false when the file could not be written.
bool writeNotesFile(const std::string& path, const std::vector<std::string_view>& lines,
                    NotesEnd end);

}  // namespace demo
