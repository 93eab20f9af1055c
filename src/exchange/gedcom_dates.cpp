/*
 * Translates dates both ways between GEDCOM values and the short notation of the 12 character
 * fields. Towards the field, a plain whole day is tried first, then a phrase in parentheses, then
 * a parser whose result is written with less and less detail until it fits; what is left over is
 * kept as cut text. Towards GEDCOM, a whole day is again tried first, then the text is lowered,
 * one qualifier is taken off or a range is split, and the remaining dates are read one by one. In
 * both parsers one unreadable part refuses the whole value. Nothing is kept between calls.
 */
#include "exchange/gedcom_dates.h"

#include <array>
#include <vector>

#include "exchange/day_month_dates.h"
#include "exchange/outside_text.h"

namespace exchange {
namespace {

constexpr std::size_t fieldLength = 12;

// A month's number is its index plus 1. The entries are views of whole literals, so their data
// ends with a null character, which monthAbbreviation relies on.
constexpr std::array<std::string_view, 12> monthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The upper bound also protects numberOf from overflow, and the callers' lower bound of at least 1
// refuses an empty text.
bool isDigits(std::string_view text, std::size_t fewest, std::size_t most) {
    if (text.size() < fewest || text.size() > most) return false;
    for (char character : text)
        if (character < '0' || character > '9') return false;
    return true;
}

// Expects text that isDigits has passed, since it tests nothing itself. The callers allow at most
// four digits, so the value stays within 9999.
int numberOf(std::string_view digits) {
    int value = 0;
    for (char digit : digits) value = value * 10 + (digit - '0');
    return value;
}

// Changes ASCII letters only, so the bytes of other UTF-8 letters pass through untouched.
std::string upper(std::string_view text) {
    std::string result(text);
    for (char& character : result)
        if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 32);
    return result;
}

// One date of a GEDCOM date value: [calendar] [[day] month] year[/yy].
struct CalendarDate {
    bool julian = false;
    int day = 0, month = 0;  // 0 when not given
    std::string year;        // the digits as written
    std::string dualYear;    // the digits after "/", empty when none
};

// How much of a date the field is given: all, without the calendar, the years alone.
enum class Detail { all, noCalendar, years };

// The number of words decides their meaning: one is a year, two are month and year, three are day,
// month and year. The parts are read from left to right with `at` moving along, so the order of
// the blocks must stay.
std::optional<CalendarDate> readCalendarDate(const std::vector<std::string_view>& words) {
    CalendarDate date;
    std::size_t at = 0;
    // The Gregorian escape means the same as none. One with a blank inside, such as "@#DFRENCH
    // R@", arrives as two words and is refused at the first.
    if (at < words.size() && words[at].front() == '@') {
        const std::string escape = upper(words[at]);
        if (escape == "@#DJULIAN@")
            date.julian = true;
        else if (escape != "@#DGREGORIAN@")
            return std::nullopt;  // a calendar whose months are not these
        ++at;
    }
    const std::size_t left = words.size() - at;
    if (left < 1 || left > 3) return std::nullopt;
    if (left == 3) {
        if (!isDigits(words[at], 1, 2)) return std::nullopt;
        date.day = numberOf(words[at++]);
    }
    if (left >= 2) {
        const std::string month = upper(words[at++]);
        for (std::size_t number = 0; number < monthNames.size(); ++number)
            if (month == monthNames[number]) date.month = static_cast<int>(number) + 1;
        if (date.month == 0) return std::nullopt;
    }
    std::string_view year = words[at];
    // "1731/32" becomes the year 1731 and the dual year "32"; the day below is checked against
    // 1731.
    if (const std::size_t slash = year.find('/'); slash != std::string_view::npos) {
        date.dualYear = std::string(year.substr(slash + 1));
        year = year.substr(0, slash);
        if (!isDigits(date.dualYear, 1, 2)) return std::nullopt;
    }
    if (!isDigits(year, 1, 4)) return std::nullopt;
    date.year = std::string(year);
    const int yearNumber = numberOf(year);
    if (date.day && (date.day < 1 || date.day > daysInMonth(date.month, yearNumber)))
        return std::nullopt;
    return date;
}

// For 22 FEB 1731/32 in the Julian calendar the three details give "J22.2.1731/32" with 13
// characters, "22.2.1731/32" with 12 and "1731/32" with 7, so the field takes the second. The dual
// year stays in all of them.
std::string compactDate(const CalendarDate& date, Detail detail) {
    std::string text;
    if (date.julian && detail == Detail::all) text += 'J';
    if (detail != Detail::years) {
        if (date.day) text += std::to_string(date.day) + ".";
        if (date.month) text += std::to_string(date.month) + ".";
    }
    text += date.year;
    if (!date.dualYear.empty()) text += "/" + date.dualYear;
    return text;
}

// A date value as the qualifier and the one or two dates it holds.
struct DateValue {
    std::string before, between, after;  // "~" + first; first + "-" + second, ...
    // `first` is set in every value readDateValue returns, and compactValue reads it without
    // asking; `second` is there only for a range with both ends.
    std::optional<CalendarDate> first, second;
};

std::optional<DateValue> readDateValue(std::string_view value) {
    std::vector<std::string_view> words = blankSeparatedWords(value);
    if (words.empty()) return std::nullopt;
    const std::string keyword = upper(words.front());
    DateValue read;
    // The search starts after the keyword. A separator that is not found gives words.size(), which
    // the branches below take as "no second date".
    auto split = [&](std::string_view separator) {
        for (std::size_t at = 1; at < words.size(); ++at)
            if (upper(words[at]) == separator) return at;
        return words.size();
    };
    // An empty range of words is fine and gives no date, as for "BET AND 1885". `from` must not
    // lie past `to`.
    auto dateOf = [&](std::size_t from, std::size_t to) {
        return readCalendarDate(
            {words.begin() + static_cast<long>(from), words.begin() + static_cast<long>(to)});
    };
    if (keyword == "ABT" || keyword == "CAL" || keyword == "EST" || keyword == "BEF" ||
        keyword == "AFT") {
        // ABT, CAL and EST share one sign, so the way back gives ABT for all three.
        read.before = keyword == "BEF" ? "<" : keyword == "AFT" ? ">" : "~";
        read.first = dateOf(1, words.size());
    } else if (keyword == "BET") {
        // The underscore is needed because `and` is an operator word in C++.
        const std::size_t and_ = split("AND");
        if (and_ == words.size()) return std::nullopt;
        read.first = dateOf(1, and_);
        read.between = "-";
        read.second = dateOf(and_ + 1, words.size());
        // The test at the end looks at the first date alone, so a range checks its second here.
        if (!read.second) return std::nullopt;
    } else if (keyword == "FROM") {
        const std::size_t to = split("TO");
        read.first = dateOf(1, to);
        read.between = "..";
        // Without a TO the range stays open: "FROM 1880" becomes "1880..".
        if (to < words.size()) {
            read.second = dateOf(to + 1, words.size());
            if (!read.second) return std::nullopt;
        }
    } else if (keyword == "TO") {
        read.before = "..";
        read.first = dateOf(1, words.size());
    } else if (keyword == "INT") {
        // An interpreted date: the date, and after it the phrase it was read from.
        const std::size_t phrase = value.find('(');
        // Skips the three letters of the keyword and stops before the parenthesis. Without one,
        // `phrase` is npos and the count is still large enough to reach the end of the value.
        read.first = readCalendarDate(blankSeparatedWords(value.substr(3, phrase - 3)));
    } else {
        read.first = readCalendarDate(words);
    }
    if (!read.first) return std::nullopt;
    return read;
}

// "BET 1880 AND 1885" is joined as "1880", "-" and "1885". Both dates get the same detail, so a
// range never mixes a whole day with a bare year.
std::string compactValue(const DateValue& value, Detail detail) {
    std::string text = value.before + compactDate(*value.first, detail) + value.between;
    if (value.second) text += compactDate(*value.second, detail);
    return text;
}

// Cuts by bytes, which are characters in CP437. Blanks are dropped after the cut, since the cut
// itself may leave one at the end.
std::string cut(std::string text) {
    if (text.size() > fieldLength) text.resize(fieldLength);
    return std::string(withoutTrailingBlanks(text));
}

}  // namespace

namespace {

// "5 MAR 1850" as 5.3.1850, read without the general parser: most dates are such.
std::optional<std::string> exactDay(std::string_view value) {
    const std::size_t first = value.find(' ');
    if (first == std::string_view::npos || first > 2) return std::nullopt;
    const std::size_t second = value.find(' ', first + 1);
    // The month must have three letters and the year four digits: in "5 MAR 1850" the blanks are
    // at 1 and 5 and the size is 10. A missing second blank is npos and fails here too.
    if (second != first + 4 || value.size() != second + 5) return std::nullopt;
    const std::string_view day = value.substr(0, first), year = value.substr(second + 1);
    if (!isDigits(day, 1, 2) || !isDigits(year, 4, 4)) return std::nullopt;
    char month[3];
    for (std::size_t at = 0; at < 3; ++at) {
        const char letter = value[first + 1 + at];
        month[at] = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 32) : letter;
    }
    for (std::size_t number = 0; number < monthNames.size(); ++number) {
        if (std::string_view(month, 3) != monthNames[number]) continue;
        const int dayNumber = numberOf(day), monthNumber = static_cast<int>(number) + 1;
        // An impossible day such as 31 FEB 1850 is refused here and by the general parser as well,
        // and so ends up as plain text in the field.
        if (dayNumber < 1 || dayNumber > daysInMonth(monthNumber, numberOf(year)))
            return std::nullopt;
        // Built from the numbers, so "05 MAR 1850" loses its zero. At most 10 characters come out,
        // and no length test is needed.
        return std::to_string(dayNumber) + "." + std::to_string(monthNumber) + "." +
               std::string(year);
    }
    return std::nullopt;
}

}  // namespace

const char* monthAbbreviation(int month) {
    // The month must be from 1 to 12, as it goes into the table unchecked.
    return monthNames[static_cast<std::size_t>(month - 1)].data();
}

FieldDate fieldDateOfGedcom(std::string_view gedcomValue) {
    const std::string_view value = withoutOuterBlanks(gedcomValue);
    if (value.empty()) return {};
    if (auto day = exactDay(value)) return {*day, true};
    if (value.size() >= 2 && value.front() == '(' && value.back() == ')') {
        // The length is measured after the conversion, because a letter that takes two bytes in
        // UTF-8 may take one in the field.
        const std::string text =
            toCp437ClosestLetters(withoutOuterBlanks(value.substr(1, value.size() - 2)));
        return {cut(text), text.size() <= fieldLength};
    }
    if (const auto read = readDateValue(value)) {
        // The first text that fits wins, and only the fullest counts as whole. "FROM 5 MAR 1880 TO
        // 6 APR 1885" needs 18 characters with its days and is kept as "1880..1885".
        for (Detail detail : {Detail::all, Detail::noCalendar, Detail::years}) {
            std::string text = compactValue(*read, detail);
            if (text.size() <= fieldLength) return {text, detail == Detail::all};
        }
        // Even the years can be too long: "1731/32-1735/36" has 15 characters and is cut to
        // "1731/32-1735".
        return {cut(compactValue(*read, Detail::years)), false};
    }
    // A calendar whose months the field has no notation for: the date without the escape.
    std::string_view date = value;
    // The search for the closing "@" starts after "@#D", past the opening one. When nothing
    // follows the escape, the value is kept with it.
    if (date.substr(0, 3) == "@#D" && date.find('@', 3) != std::string_view::npos) {
        const std::string_view rest = withoutOuterBlanks(date.substr(date.find('@', 3) + 1));
        if (!rest.empty()) date = rest;
    }
    const std::string text = toCp437ClosestLetters(date);
    // Other values that no rule reads end here too, and count as not whole even when nothing was
    // cut.
    return {cut(text), false};
}

namespace {

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// Lower case for the words of the qualifiers, CP437's Ä and Ö included.
std::string lowered(std::string_view cp437) {
    // The qualifier table is in lower case, and the Julian "J" becomes the "j" that
    // gedcomCalendarDate looks for.
    std::string low(cp437);
    for (char& character : low) {
        if (character >= 'A' && character <= 'Z') character = static_cast<char>(character + 32);
        if (character == '\x8E') character = '\x84';  // Ä
        if (character == '\x99') character = '\x94';  // Ö
    }
    return low;
}

// "d.m.yyyy", "m.yyyy" or "yyyy", each with "/yy" after the year, and "j" before for the
// Julian calendar, as a GEDCOM date.
std::optional<std::string> gedcomCalendarDate(std::string_view text) {
    std::string result;
    if (!text.empty() && text.front() == 'j') {
        result = "@#DJULIAN@ ";
        text.remove_prefix(1);
    }
    std::vector<std::string_view> parts;
    // At least one part is stored, though it may be empty, so taking the last one below is valid.
    // "5.3.1850" gives 5, 3 and 1850.
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() > 3) return std::nullopt;
    std::string_view year = parts.back(), dual;
    if (const std::size_t slash = year.find('/'); slash != std::string_view::npos) {
        dual = year.substr(slash + 1);
        year = year.substr(0, slash);
        if (!isDigits(dual, 1, 2)) return std::nullopt;
    }
    // A year has three or four digits, so "3.11" stays a day and a month.
    if (!isDigits(year, 3, 4)) return std::nullopt;
    // 0 stands for a part that was not given; a written 0 is refused by the range tests, so the
    // two cannot be confused.
    int day = 0, month = 0;
    if (parts.size() >= 2) {
        if (!isDigits(parts[parts.size() - 2], 1, 2)) return std::nullopt;
        month = numberOf(parts[parts.size() - 2]);
        if (month < 1 || month > 12) return std::nullopt;
    }
    if (parts.size() == 3) {
        if (!isDigits(parts[0], 1, 2)) return std::nullopt;
        day = numberOf(parts[0]);
        if (day < 1 || day > daysInMonth(month, numberOf(year))) return std::nullopt;
    }
    // The parts change to GEDCOM's order and names: "j22.2.1731" becomes "@#DJULIAN@ 22 FEB 1731".
    if (day) result += std::to_string(day) + " ";
    if (month) result += std::string(monthNames[month - 1]) + " ";
    result += std::string(year);
    if (!dual.empty()) result += "/" + std::string(dual);
    return result;
}

// A qualifier word before the date, and the GEDCOM keyword it means.
struct Qualifier {
    std::string_view word;
    std::string_view keyword;
};

constexpr Qualifier prefixes[] = {
    {"~", "ABT"},      {"abt.", "ABT"},       {"abt", "ABT"}, {"about", "ABT"}, {"circa", "ABT"},
    {"ca.", "ABT"},    {"ca", "ABT"},         {"c.", "ABT"},  {"noin", "ABT"},  {"n.", "ABT"},
    {"cal", "CAL"},    {"est", "EST"},        {"<", "BEF"},   {"bef.", "BEF"},  {"bef", "BEF"},
    {"before", "BEF"}, {"ennen", "BEF"},      {">", "AFT"},   {"aft.", "AFT"},  {"aft", "AFT"},
    {"after", "AFT"},  {"j\x84lkeen", "AFT"},
};

}  // namespace

std::optional<std::string> gedcomDateOfField(std::string_view cp437) {
    // Most dates are whole days: 5.3.1850 is 5 MAR 1850.
    if (const auto day = readDayMonthDate(cp437); day && day->year)
        return std::to_string(day->day) + " " + std::string(monthNames[day->month - 1]) + " " +
               std::to_string(*day->year);
    std::string text = lowered(withoutOuterBlanks(cp437));
    if (text.empty()) return std::nullopt;
    std::string keyword;
    // "1850?" and "1850 jälkeen" have theirs after the date.
    if (text.back() == '?') {
        keyword = "ABT";
        text.pop_back();
    } else if (text.size() > 8 && text.substr(text.size() - 8) == " j\x84lkeen") {
        // The blank and the word are 8 bytes in CP437, where "ä" is a single byte. The size test
        // makes sure that something is left before them.
        keyword = "AFT";
        text.resize(text.size() - 8);
    }
    std::string_view rest = withoutOuterBlanks(text);
    // Only one qualifier is taken. In "~1850?" the question mark has been used, the "~" stays with
    // the year and the text is not read as a date.
    if (keyword.empty()) {
        for (const Qualifier& qualifier : prefixes) {
            if (!startsWith(rest, qualifier.word)) continue;
            const std::string_view after = rest.substr(qualifier.word.size());
            // A word qualifier needs a blank after it, a sign or a dotted word need none.
            const bool sign = qualifier.word.size() == 1 || qualifier.word.back() == '.';
            // This also keeps a short word from matching the start of a longer one: "before 1850"
            // begins with "bef", but "o" follows it, so the search goes on to "before".
            if (!sign && (after.empty() || after.front() != ' ')) continue;
            keyword = std::string(qualifier.keyword);
            rest = withoutOuterBlanks(after);
            break;
        }
    }
    // A qualifier goes with a single date, so "~1880-1885" gives nothing.
    if (!keyword.empty()) {
        auto date = gedcomCalendarDate(rest);
        if (!date) return std::nullopt;
        return keyword + " " + *date;
    }
    // Has to come before the text is read as one date, which would split it at each dot.
    if (const std::size_t dots = rest.find(".."); dots != std::string_view::npos) {
        const std::string_view from = withoutOuterBlanks(rest.substr(0, dots));
        const std::string_view to = withoutOuterBlanks(rest.substr(dots + 2));
        const auto first = gedcomCalendarDate(from), second = gedcomCalendarDate(to);
        // An end is open only when its text is empty: "..1885" is "TO 1885", while an end that is
        // there but unreadable refuses the range.
        if (from.empty() && second) return "TO " + *second;
        if (to.empty() && first) return "FROM " + *first;
        if (first && second) return "FROM " + *first + " TO " + *second;
        return std::nullopt;
    }
    if (const std::size_t dash = rest.find('-'); dash != std::string_view::npos) {
        const auto first = gedcomCalendarDate(withoutOuterBlanks(rest.substr(0, dash)));
        const auto second = gedcomCalendarDate(withoutOuterBlanks(rest.substr(dash + 1)));
        // Unlike "..", a dash needs a date on both sides: "1880-1885" is "BET 1880 AND 1885", and
        // "1880-" is nothing.
        if (first && second) return "BET " + *first + " AND " + *second;
        return std::nullopt;
    }
    return gedcomCalendarDate(rest);
}

}  // namespace exchange
