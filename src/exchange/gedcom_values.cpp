#include "exchange/gedcom_values.h"

#include <algorithm>

#include "core/name_case.h"
#include "exchange/gedcom_dates.h"
#include "exchange/gedcom_lines.h"
#include "exchange/outside_text.h"

namespace exchange {
namespace {

constexpr std::size_t lineLength = tree::FreeTextLine::capacity;

// Slashes mark the surname; one between two letters also parts two words.
void removeSlashes(std::string& name) {
    std::size_t kept = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] != '/')
            name[kept++] = name[at];
        else if (at > 0 && at + 1 < name.size() && name[at - 1] != ' ' && name[at + 1] != ' ' &&
                 name[at + 1] != '/')
            name[kept++] = ' ';
    }
    name.resize(kept);
}

// Text of a long line up to 80 characters, broken at the last blank within them when there is
// one; what is left starts after the break.
std::string_view nextPiece(std::string_view& line) {
    if (line.size() <= lineLength) {
        std::string_view piece = line;
        line = {};
        return piece;
    }
    std::size_t cut = line.rfind(' ', lineLength);
    std::string_view piece;
    if (cut == std::string_view::npos || cut == 0) {
        piece = line.substr(0, lineLength);
        line.remove_prefix(lineLength);
    } else {
        piece = withoutTrailingBlanks(line.substr(0, cut));
        line.remove_prefix(cut);
    }
    const std::size_t rest = line.find_first_not_of(' ');
    line = rest == std::string_view::npos ? std::string_view{} : line.substr(rest);
    return piece;
}

}  // namespace

void appendGedcomValue(std::string& gedcom, std::string_view cp437) {
    if (isPrintableAscii(cp437) && cp437.find('@') == std::string_view::npos) {
        gedcom += cp437;
        return;
    }
    for (char byte : cp437) {
        appendGlyph(gedcom, byte);
        if (byte == '@') gedcom += '@';
    }
}

void appendGedcomName(std::string& gedcom, const core::NameField& name) {
    const std::string_view text = withoutOuterBlanks(core::nameFieldView(name));
    const std::size_t lastBlank = text.rfind(' ');
    const std::size_t surname = lastBlank == std::string_view::npos ? 0 : lastBlank + 1;
    appendGedcomValue(gedcom, text.substr(0, surname));
    gedcom += '/';
    appendGedcomValue(gedcom, text.substr(surname));
    gedcom += '/';
}

core::NameField nameFromGedcom(std::string_view value) {
    std::string text = gedcomText(value);
    removeSlashes(text);
    if (!isPrintableAscii(text)) text = toCp437ClosestLetters(text);
    std::string_view name = withoutOuterBlanks(text);
    core::NameField field = core::toNameField(name.empty() ? "NN" : name);
    for (std::uint8_t& character : field) character = core::upperCasedNameCharacter(character);
    return field;
}

std::string gedcomDateValue(std::string_view cp437) {
    const std::string_view text = withoutOuterBlanks(cp437);
    if (auto date = gedcomDateOfField(text)) return *date;
    std::string phrase = "(";
    appendGedcomValue(phrase, text);
    return phrase + ")";
}

bool dateNeedsItsText(std::string_view cp437, std::string_view written) {
    return fieldDateOfGedcom(gedcomText(written)).text != withoutOuterBlanks(cp437);
}

FieldDate dateFromGedcom(std::string_view gedcomValue) {
    return fieldDateOfGedcom(gedcomText(gedcomValue));
}

std::optional<std::string> yearOfDate(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_of("0123456789", at);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_not_of("0123456789", start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start == 4) return std::string(text.substr(start, 4));
        at = end;
    }
    return std::nullopt;
}

bool fillFreeText(const std::vector<std::string>& noteLinesUtf8,
                  std::array<tree::FreeTextLine, tree::freeTextLineCount>& freeText) {
    std::size_t filled = 0;
    bool cut = false;
    for (const std::string& noteLine : noteLinesUtf8) {
        const std::string converted = toCp437ClosestLetters(noteLine);
        std::string_view rest = withoutTrailingBlanks(converted);
        do {
            const std::string_view piece = nextPiece(rest);
            if (filled == freeText.size()) {
                cut = cut || !piece.empty();
                continue;
            }
            std::string line(piece);
            line.resize(lineLength, ' ');
            freeText[filled++].set(line);
        } while (!rest.empty());
    }
    for (; filled < freeText.size(); ++filled) freeText[filled].fillWithBlanks();
    return cut;
}

}  // namespace exchange
