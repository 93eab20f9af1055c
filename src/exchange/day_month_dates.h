#pragma once
// Dates as the programs' users type them: day "." month, with a year after another "." or
// without one ("3.11", "3.11.1985").
#include <optional>
#include <string_view>

namespace exchange {

struct DayMonthDate {
    int day = 0;
    int month = 0;
    std::optional<int> year;
};

// The date a text holds, blanks around it allowed, leading zeros too, and a "." after the month
// when no year follows; nothing when the text is no such date or names a day that the month
// does not have (the 29th of February needs a leap year, or no year). A year has four digits.
std::optional<DayMonthDate> readDayMonthDate(std::string_view text);

// 28, 29, 30 or 31; February has 29 days when no year is known.
int daysInMonth(int month, std::optional<int> year);

}  // namespace exchange
