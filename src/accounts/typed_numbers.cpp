/*
 * Reads numbers from typed lines in two steps. An index first walks over the sign, the digits and,
 * for decimals, the point and exponent, and the text is refused unless the walk ends exactly at
 * its end. Only then does std::from_chars convert it, and a value that does not fit the type is
 * refused as well.
 */
#include "accounts/typed_numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace accounts {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

std::string_view withoutLeadingBlanks(std::string_view line) {
    std::size_t start = line.find_first_not_of(' ');
    // A line of blanks alone gives an empty view, since substr would throw when started at npos.
    return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

// Skips the digits from `at` on; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& at) {
    std::size_t first = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at - first;
}

bool isSign(char character) {
    return character == '+' || character == '-';
}

}  // namespace

std::optional<std::int16_t> typedReceiptNumber(std::string_view line) {
    std::string_view text = withoutLeadingBlanks(line);
    std::size_t at = 0;
    if (at < text.size() && isSign(text[at])) ++at;
    // Requiring a digit also means the text is not empty, which front() below relies on.
    if (skipDigits(text, at) == 0 || at != text.size()) return std::nullopt;
    // from_chars takes "-" but not "+"; the digits alone decide the magnitude.
    if (text.front() == '+') text.remove_prefix(1);
    std::int16_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // 40000 passes the check of its form but is out of range for 16 bits, so it ends here.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<double> typedDecimal(std::string_view line) {
    std::string_view text = withoutLeadingBlanks(line);
    std::size_t at = 0;
    if (at < text.size() && isSign(text[at])) ++at;
    std::size_t digits = skipDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skipDigits(text, at);
    }
    // Digits on both sides of the point count together: "5." and ".5" pass, "." alone does not.
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && isSign(text[at])) ++at;
        // An exponent letter needs digits after it, so "1E" and "1E+" are refused.
        if (skipDigits(text, at) == 0) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace accounts
