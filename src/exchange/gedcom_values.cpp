#include "exchange/gedcom_values.h"

#include <algorithm>

#include "core/name_case.h"
#include "exchange/day_month_dates.h"
#include "exchange/outside_text.h"

namespace exchange {
namespace {

constexpr std::size_t dateLength = tree::PersonDate::capacity;
constexpr std::size_t lineLength = tree::FreeTextLine::capacity;

constexpr std::array<std::string_view, 12> monthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view trimmedRight(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        found.push_back(text.substr(at, end - at));
        at = end;
    }
    return found;
}

std::optional<int> numberOf(std::string_view digits, std::size_t minDigits, std::size_t maxDigits) {
    if (digits.size() < minDigits || digits.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

std::optional<int> monthNumber(std::string_view name) {
    std::string upper(name);
    for (char& letter : upper)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    for (std::size_t at = 0; at < monthNames.size(); ++at)
        if (upper == monthNames[at]) return static_cast<int>(at + 1);
    return std::nullopt;
}

// "5 MAR 1850", after a Gregorian calendar escape if there is one, as 5.3.1850.
std::optional<std::string> exactDate(std::string_view value) {
    constexpr std::string_view gregorian = "@#DGREGORIAN@";
    if (value.substr(0, gregorian.size()) == gregorian) value.remove_prefix(gregorian.size());
    const std::vector<std::string_view> parts = words(value);
    if (parts.size() != 3) return std::nullopt;
    auto day = numberOf(parts[0], 1, 2);
    auto month = monthNumber(parts[1]);
    auto year = numberOf(parts[2], 4, 4);
    if (!day || !month || !year || *day < 1 || *day > daysInMonth(*month, *year))
        return std::nullopt;
    return std::to_string(*day) + "." + std::to_string(*month) + "." + std::to_string(*year);
}

// Slashes mark the surname; one between two letters also parts two words.
std::string withoutSlashes(std::string_view name) {
    std::string text;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] != '/') {
            text += name[at];
        } else if (at > 0 && at + 1 < name.size() && name[at - 1] != ' ' && name[at + 1] != ' ' &&
                   name[at + 1] != '/') {
            text += ' ';
        }
    }
    return text;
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
        piece = trimmedRight(line.substr(0, cut));
        line.remove_prefix(cut);
    }
    const std::size_t rest = line.find_first_not_of(' ');
    line = rest == std::string_view::npos ? std::string_view{} : line.substr(rest);
    return piece;
}

}  // namespace

std::string gedcomValueOf(std::string_view cp437) {
    std::string value = glyphsAsUtf8(cp437);
    for (std::size_t at = value.find('@'); at != std::string::npos; at = value.find('@', at + 2))
        value.insert(at, 1, '@');
    return value;
}

std::string gedcomNameOf(const core::NameField& name) {
    const std::string text(
        trimmed(std::string_view(reinterpret_cast<const char*>(name.data()), name.size())));
    if (text.empty()) return {};
    const std::size_t lastBlank = text.rfind(' ');
    const std::size_t surname = lastBlank == std::string::npos ? 0 : lastBlank + 1;
    return gedcomValueOf(text.substr(0, surname)) + "/" + gedcomValueOf(text.substr(surname)) + "/";
}

core::NameField nameFromGedcom(std::string_view utf8) {
    std::string text(trimmed(toCp437ClosestLetters(withoutSlashes(utf8))));
    if (text.empty()) text = "NN";
    for (char& character : text)
        character =
            static_cast<char>(core::upperCasedNameCharacter(static_cast<std::uint8_t>(character)));
    return core::toNameField(text);
}

std::string gedcomDateOf(std::string_view cp437) {
    const std::string_view text = trimmed(cp437);
    if (text.empty()) return {};
    if (auto date = readDayMonthDate(text); date && date->year)
        return std::to_string(date->day) + " " + std::string(monthNames[date->month - 1]) + " " +
               std::to_string(*date->year);
    return "(" + gedcomValueOf(text) + ")";
}

std::string dateFromGedcom(std::string_view utf8) {
    std::string_view value = trimmed(utf8);
    if (auto exact = exactDate(value)) return *exact;
    if (value.size() >= 2 && value.front() == '(' && value.back() == ')')
        value = trimmed(value.substr(1, value.size() - 2));
    const std::string text = toCp437ClosestLetters(value);
    return std::string(trimmedRight(std::string_view(text).substr(0, dateLength)));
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
        std::string_view rest = trimmedRight(converted);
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

std::vector<std::string> noteLinesOf(
    const std::array<tree::FreeTextLine, tree::freeTextLineCount>& freeText) {
    std::vector<std::string> lines;
    for (const tree::FreeTextLine& line : freeText) lines.emplace_back(trimmedRight(line.text()));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace exchange
