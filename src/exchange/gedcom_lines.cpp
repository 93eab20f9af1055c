#include "exchange/gedcom_lines.h"

#include <algorithm>

namespace exchange {
namespace {

constexpr int highestLevel = 99;

bool isBlank(char character) {
    return character == ' ' || character == '\t';
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// Reads one line without its line end; false when it is no GEDCOM line.
bool readLine(std::string_view text, GedcomLine& line) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    int level = 0;
    const std::size_t levelStart = at;
    while (at < text.size() && isDigit(text[at])) {
        level = level * 10 + (text[at++] - '0');
        if (level > highestLevel) return false;
    }
    if (at == levelStart || at >= text.size() || !isBlank(text[at])) return false;
    while (at < text.size() && isBlank(text[at])) ++at;
    line.xref = {};
    if (at < text.size() && text[at] == '@') {
        const std::size_t close = text.find('@', at + 1);
        if (close == std::string_view::npos || close == at + 1) return false;
        line.xref = text.substr(at + 1, close - at - 1);
        at = close + 1;
        if (at >= text.size() || !isBlank(text[at])) return false;
        while (at < text.size() && isBlank(text[at])) ++at;
    }
    const std::size_t tagStart = at;
    while (at < text.size() && !isBlank(text[at])) ++at;
    if (at == tagStart) return false;
    line.level = level;
    line.tag = text.substr(tagStart, at - tagStart);
    line.value = at < text.size() ? text.substr(at + 1) : std::string_view{};
    return true;
}

}  // namespace

GedcomLineReader::GedcomLineReader(std::string_view text) : text_(text) {}

// The first CR or LF from the position on, or the end of the text. Each of the two is searched
// for again only once the position has passed the one found before, so a text whose lines end
// in LF alone is searched for CR once, and one whose lines end in CR once for LF.
std::size_t GedcomLineReader::lineEnd() {
    auto nextFrom = [this](std::size_t& found, char wanted) {
        if (found < position_ || found == unsearched)
            found = std::min(text_.find(wanted, position_), text_.size());
        return found;
    };
    return std::min(nextFrom(carriageReturn_, '\r'), nextFrom(lineFeed_, '\n'));
}

bool GedcomLineReader::next(GedcomLine& line) {
    while (position_ < text_.size()) {
        const std::size_t end = lineEnd();
        const std::string_view raw = text_.substr(position_, end - position_);
        position_ = end;
        // One line end: CR, LF, CR LF or LF CR.
        if (position_ < text_.size()) {
            const char first = text_[position_++];
            if (position_ < text_.size() && text_[position_] != first &&
                (text_[position_] == '\r' || text_[position_] == '\n'))
                ++position_;
        }
        if (std::all_of(raw.begin(), raw.end(), isBlank)) continue;
        if (readLine(raw, line)) return true;
        ++unreadableLines_;
    }
    return false;
}

std::string gedcomText(std::string_view value) {
    if (value.find('@') == std::string_view::npos) return std::string(value);
    std::string text;
    text.reserve(value.size());
    for (std::size_t at = 0; at < value.size(); ++at) {
        text += value[at];
        if (value[at] == '@' && at + 1 < value.size() && value[at + 1] == '@') ++at;
    }
    return text;
}

std::string_view pointerIn(std::string_view value) {
    if (value.size() < 3 || value.front() != '@' || value.back() != '@') return {};
    const std::string_view inner = value.substr(1, value.size() - 2);
    if (inner.find('@') != std::string_view::npos || inner.find(' ') != std::string_view::npos)
        return {};
    return inner;
}

}  // namespace exchange
