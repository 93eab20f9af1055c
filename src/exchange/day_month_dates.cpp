/*
 * Reads dates written as day.month with an optional year, consuming the text from the left piece
 * by piece. Whatever is left over at the end makes the whole text no date.
 */
#include "exchange/day_month_dates.h"

#include "exchange/outside_text.h"

namespace exchange {
namespace {

// The number of 1 to maxDigits digits at the start of text, which it consumes.
std::optional<int> leadingNumber(std::string_view& text, std::size_t minDigits,
                                 std::size_t maxDigits) {
    std::size_t digits = 0;
    int value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        value = value * 10 + (text[digits] - '0');
        // Refuses a longer number instead of splitting it, which also keeps value far from
        // overflowing. On failure text is left unconsumed.
        if (++digits > maxDigits) return std::nullopt;
    }
    if (digits < minDigits) return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

bool consumeDot(std::string_view& text) {
    if (text.empty() || text.front() != '.') return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

int daysInMonth(int month, std::optional<int> year) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, as it indexes the table unchecked.
    if (month != 2) return days[month - 1];
    // Without a year, February gets 29 days, so "29.2." is accepted. 1900 gives 28 and 2000 gives
    // 29.
    const bool leap = !year || (*year % 4 == 0 && (*year % 100 != 0 || *year % 400 == 0));
    return leap ? 29 : 28;
}

std::optional<DayMonthDate> readDayMonthDate(std::string_view text) {
    text = withoutOuterBlanks(text);
    DayMonthDate date;
    auto day = leadingNumber(text, 1, 2);
    if (!day || !consumeDot(text)) return std::nullopt;
    auto month = leadingNumber(text, 1, 2);
    if (!month) return std::nullopt;
    // The dot after the month may end the text: "5.3", "5.3." and "5.3.1994" are read, "5.3.94" is
    // not.
    if (consumeDot(text) && !text.empty()) {
        auto year = leadingNumber(text, 4, 4);
        if (!year) return std::nullopt;
        date.year = *year;
    }
    if (!text.empty()) return std::nullopt;
    date.day = *day;
    date.month = *month;
    // Must precede the day test, which passes the month to daysInMonth.
    if (date.month < 1 || date.month > 12) return std::nullopt;
    if (date.day < 1 || date.day > daysInMonth(date.month, date.year)) return std::nullopt;
    return date;
}

}  // namespace exchange
