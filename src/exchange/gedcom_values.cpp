/*
 * Turns record fields into GEDCOM values and back, the text changing between CP437 and UTF-8 on
 * the way. Going out, names and date phrases pass through appendGedcomValue, which doubles each
 * "@", while a full date is built from its numbers. Coming in, names and dates are unescaped
 * first, then read for slashes or date words, and cut to the field only once they are CP437. Free
 * text takes its note lines as they are, converts each and wraps it. No state is kept between
 * calls.
 */
#include "exchange/gedcom_values.h"

#include <algorithm>

#include "core/name_case.h"
#include "exchange/day_month_dates.h"
#include "exchange/gedcom_lines.h"
#include "exchange/outside_text.h"

namespace exchange {
namespace {

constexpr std::size_t dateLength = tree::PersonDate::capacity;
constexpr std::size_t lineLength = tree::FreeTextLine::capacity;

constexpr std::array<std::string_view, 12> monthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Signs, blanks and other non-digits give nothing, as does a wrong length. The upper limit on
// digits also keeps the sum within an int.
std::optional<int> numberOf(std::string_view digits, std::size_t minDigits, std::size_t maxDigits) {
    if (digits.size() < minDigits || digits.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

// Case is folded for ASCII letters only, so "Mar" and "mar" both give 3.
std::optional<int> monthNumber(std::string_view name) {
    if (name.size() != 3) return std::nullopt;
    char upper[3];
    for (std::size_t at = 0; at < 3; ++at)
        upper[at] =
            name[at] >= 'a' && name[at] <= 'z' ? static_cast<char>(name[at] - 'a' + 'A') : name[at];
    for (std::size_t at = 0; at < monthNames.size(); ++at)
        if (std::string_view(upper, 3) == monthNames[at]) return static_cast<int>(at + 1);
    return std::nullopt;
}

// The next word of the text, which it consumes.
std::string_view nextWord(std::string_view& text) {
    // Both searches fall back to the text's size, so a text that is empty or all blanks gives an
    // empty word and is used up.
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

// "5 MAR 1850", after a Gregorian calendar escape if there is one, as 5.3.1850.
std::optional<std::string> exactDate(std::string_view value) {
    constexpr std::string_view gregorian = "@#DGREGORIAN@";
    if (value.substr(0, gregorian.size()) == gregorian) value.remove_prefix(gregorian.size());
    // Each call takes one word off the value, so day, month and year must be read in this order
    // and in separate statements.
    auto day = numberOf(nextWord(value), 1, 2);
    auto month = monthNumber(nextWord(value));
    auto year = numberOf(nextWord(value), 4, 4);
    // A fourth word, as in "5 MAR 1850 B.C.", makes the date inexact. The missing parts are tested
    // first because the day's range can be checked only with a known month and year.
    if (!day || !month || !year || !nextWord(value).empty() || *day < 1 ||
        *day > daysInMonth(*month, *year))
        return std::nullopt;
    return std::to_string(*day) + "." + std::to_string(*month) + "." + std::to_string(*year);
}

// Slashes mark the surname; one between two letters also parts two words.
void removeSlashes(std::string& name) {
    // Works in place: kept never passes at, so no character is overwritten before it is read.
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
    // The search includes the position just after a full line, so a word that ends exactly at the
    // limit stays whole.
    std::size_t cut = line.rfind(' ', lineLength);
    std::string_view piece;
    // A blank at the very start would give an empty piece and take nothing off the line, so it
    // counts as no break. Every call must shorten a long line, or the caller's loop would not end.
    if (cut == std::string_view::npos || cut == 0) {
        piece = line.substr(0, lineLength);
        line.remove_prefix(lineLength);
    } else {
        piece = withoutTrailingBlanks(line.substr(0, cut));
        line.remove_prefix(cut);
    }
    // Blanks at the break belong to neither piece. When only blanks are left the line becomes
    // empty, which tells the caller to stop.
    const std::size_t rest = line.find_first_not_of(' ');
    line = rest == std::string_view::npos ? std::string_view{} : line.substr(rest);
    return piece;
}

}  // namespace

void appendGedcomValue(std::string& gedcom, std::string_view cp437) {
    // Printable ASCII without "@" is the same bytes in both encodings, so it is added in one go.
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
    // The given names keep the blank that follows them, so it lands before the slash. Without a
    // blank the surname starts at 0 and the first part is empty.
    const std::size_t surname = lastBlank == std::string_view::npos ? 0 : lastBlank + 1;
    appendGedcomValue(gedcom, text.substr(0, surname));
    gedcom += '/';
    appendGedcomValue(gedcom, text.substr(surname));
    gedcom += '/';
}

core::NameField nameFromGedcom(std::string_view value) {
    std::string text = gedcomText(value);
    // The slashes go while the text is still UTF-8; the bytes of "/" and the blank never occur
    // inside a longer UTF-8 character, so none is split.
    removeSlashes(text);
    if (!isPrintableAscii(text)) text = toCp437ClosestLetters(text);
    // Trimmed after the conversion, since that can turn a tab or line end at the edge into a
    // blank.
    std::string_view name = withoutOuterBlanks(text);
    core::NameField field = core::toNameField(name.empty() ? "NN" : name);
    // Upper-casing works on single CP437 characters, so it has to follow the conversion.
    for (std::uint8_t& character : field) character = core::upperCasedNameCharacter(character);
    return field;
}

void appendGedcomDate(std::string& gedcom, std::string_view cp437) {
    const std::string_view text = withoutOuterBlanks(cp437);
    // A day and month without a year do not make an exact date here; they go out as a phrase with
    // the text as typed.
    if (auto date = readDayMonthDate(text); date && date->year) {
        gedcom += std::to_string(date->day);
        gedcom += ' ';
        gedcom += monthNames[date->month - 1];
        gedcom += ' ';
        gedcom += std::to_string(*date->year);
        return;
    }
    gedcom += '(';
    appendGedcomValue(gedcom, text);
    gedcom += ')';
}

std::string dateFromGedcom(std::string_view gedcomValue) {
    // Kept in a local because value is a view into it until the end.
    const std::string unescaped = gedcomText(gedcomValue);
    std::string_view value = withoutOuterBlanks(unescaped);
    // Tried before anything is cut; the longest result, such as 31.12.1850, takes 10 characters
    // and fits the field.
    if (auto exact = exactDate(value)) return *exact;
    if (value.size() >= 2 && value.front() == '(' && value.back() == ')')
        value = withoutOuterBlanks(value.substr(1, value.size() - 2));
    const std::string text = toCp437ClosestLetters(value);
    // The limit counts CP437 characters, so the cut comes after the conversion. "BET 1850 AND
    // 1860" becomes "BET 1850 AND"; a cut just after a blank would leave it at the end, hence the
    // trim.
    return std::string(withoutTrailingBlanks(std::string_view(text).substr(0, dateLength)));
}

// Whole runs of digits are measured: in "5.3.1850" the runs of one digit are passed over and 1850
// is returned, while "12345" gives nothing, not its first four digits.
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
        // The body runs at least once, so an empty note line still takes up one blank line.
        do {
            const std::string_view piece = nextPiece(rest);
            if (filled == freeText.size()) {
                cut = cut || !piece.empty();
                // Goes on to the loop's test with rest already shortened. The remaining pieces are
                // still looked at, because only one with text counts as left out.
                continue;
            }
            std::string line(piece);
            line.resize(lineLength, ' ');
            freeText[filled++].set(line);
        } while (!rest.empty());
    }
    // Lines the notes did not reach are overwritten too, so nothing of the array's earlier content
    // stays.
    for (; filled < freeText.size(); ++filled) freeText[filled].fillWithBlanks();
    return cut;
}

}  // namespace exchange
