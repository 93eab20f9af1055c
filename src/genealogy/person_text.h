#pragma once
// What the genealogy screens write about every person alike.
#include <string>
#include <string_view>
#include <vector>

#include "core/short_string.h"
#include "tree/nodes.h"

namespace genealogy {

// A person is living while the date of death begins with a blank, as a new person's 12 blanks
// and the form's Space key leave it. The first byte counts whatever the length byte says.
inline bool isLiving(const tree::PersonNode& person) {
    return person.dateOfDeath.bytes[0] == core::blank;
}

// The text with blanks before it up to `width` characters; a longer text is kept whole.
inline std::string rightAligned(std::string_view text, std::size_t width) {
    std::string aligned(text.size() < width ? width - text.size() : 0, ' ');
    return aligned.append(text);
}

// The free-text lines from the first up to the last that has a non-blank character in columns
// 1 to 79, each as its first 79 characters: what is shown and printed of a person's text.
inline std::vector<std::string> shownFreeText(const tree::PersonNode& person) {
    std::vector<std::string> lines;
    std::size_t shown = 0;
    for (const tree::FreeTextLine& line : person.freeText) {
        lines.push_back(line.text().substr(0, 79));
        if (lines.back().find_first_not_of(' ') != std::string::npos) shown = lines.size();
    }
    lines.resize(shown);
    return lines;
}

}  // namespace genealogy
