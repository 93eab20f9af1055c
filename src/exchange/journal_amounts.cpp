/*
 * Reads an amount in two stages, because the decimal mark may not be known yet when the text is
 * met. readRawAmount splits the text into sign, digits and commodity as views into the caller's
 * text, which must outlive them. decimalMarkShown and decimalMarkOfSample tell what one number
 * reveals about the mark, and amountInCents applies the mark finally chosen. The take helpers
 * consume from the front of the view they are given, so the order of their calls is the grammar of
 * an amount.
 */
#include "exchange/journal_amounts.h"

#include <algorithm>

namespace exchange {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isMark(char character) {
    return character == '.' || character == ',';
}

bool isBlank(char character) {
    return character == ' ' || character == '\t';
}

void skipBlanks(std::string_view& text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
}

// Leaves `negative` as it was when there is no sign, so it can be tried at two places.
bool takeSign(std::string_view& text, bool& negative) {
    if (text.empty() || (text.front() != '-' && text.front() != '+')) return false;
    negative = text.front() == '-';
    text.remove_prefix(1);
    return true;
}

// A commodity symbol at the start of the text, which it consumes; empty when there is none.
std::optional<std::string_view> takeCommodity(std::string_view& text) {
    if (text.empty()) return std::string_view();
    if (text.front() == '"') {
        const std::size_t end = text.find('"', 1);
        // An unclosed or empty quote spoils the amount: nullopt, unlike the empty view that means
        // no commodity.
        if (end == std::string_view::npos || end == 1) return std::nullopt;
        std::string_view symbol = text.substr(1, end - 1);
        text.remove_prefix(end + 1);
        return symbol;
    }
    std::size_t length = 0;
    // The bytes of a UTF-8 symbol such as "€" match none of these stops, so it is taken whole.
    while (length < text.size() && !isDigit(text[length]) && !isBlank(text[length]) &&
           !isMark(text[length]) && text[length] != '-' && text[length] != '+' &&
           text[length] != '"' && text[length] != ';' && text[length] != '=' && text[length] != '@')
        ++length;
    std::string_view symbol = text.substr(0, length);
    text.remove_prefix(length);
    return symbol;
}

std::string_view takeNumber(std::string_view& text) {
    std::size_t length = 0;
    while (length < text.size() && (isDigit(text[length]) || isMark(text[length]))) ++length;
    std::string_view number = text.substr(0, length);
    text.remove_prefix(length);
    return number;
}

char otherMark(char mark) {
    return mark == '.' ? ',' : '.';
}

}  // namespace

std::string_view withoutOuterSpace(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<RawAmount> readRawAmount(std::string_view text) {
    RawAmount amount;
    skipBlanks(text);
    const bool signFirst = takeSign(text, amount.negative);
    skipBlanks(text);
    auto before = takeCommodity(text);
    if (!before) return std::nullopt;
    skipBlanks(text);
    // A sign may follow the commodity ("€-12.50") only when none came before it; "-€-5" then finds
    // no digit and is refused.
    if (!signFirst) takeSign(text, amount.negative);
    amount.number = takeNumber(text);
    // Marks must lie between digits: ".50" and "5." are no amounts.
    if (amount.number.empty() || !isDigit(amount.number.front()) || !isDigit(amount.number.back()))
        return std::nullopt;
    skipBlanks(text);
    auto after = takeCommodity(text);
    if (!after) return std::nullopt;
    skipBlanks(text);
    if (!text.empty() || (!before->empty() && !after->empty())) return std::nullopt;
    amount.commodity = before->empty() ? *after : *before;
    return amount;
}

char decimalMarkShown(std::string_view number) {
    const std::size_t last = number.find_last_of(".,");
    if (last == std::string_view::npos) return 0;
    const char mark = number[last];
    if (number.find(otherMark(mark)) != std::string_view::npos) return mark;
    // A mark that comes twice separates thousands: "1,000,000" gives ".".
    if (number.find(mark) != last) return otherMark(mark);
    return number.size() - last - 1 == 3 ? 0 : mark;
}

char decimalMarkOfSample(std::string_view number) {
    const std::size_t last = number.find_last_of(".,");
    if (last == std::string_view::npos) return 0;
    const char mark = number[last];
    // Only repetition makes a lone kind of mark a separator here: "1.000" gives ".", where
    // decimalMarkShown gives 0.
    if (number.find(otherMark(mark)) == std::string_view::npos && number.find(mark) != last)
        return otherMark(mark);
    return mark;
}

Cents amountInCents(const RawAmount& amount, char decimalMark) {
    long long cents = 0;
    int decimals = -1;  // none seen yet: the number is whole so far
    for (char character : amount.number) {
        if (character == decimalMark) {
            if (decimals >= 0) return {std::nullopt, "has two decimal marks"};
            decimals = 0;
            continue;
        }
        if (!isDigit(character)) continue;  // a thousands separator
        // A third decimal is refused even when it is zero: "1.500" with "." fails.
        if (decimals >= 2) return {std::nullopt, "has more than two decimals"};
        if (decimals >= 0) ++decimals;
        cents = cents * 10 + (character - '0');
        // Checked after each digit, so `cents` stays far below overflow however long the number
        // is.
        if (cents > largestCents) return {std::nullopt, "is too large for the tree's sums"};
    }
    // Fills up to two decimals: "12,5" with "," is 125 so far and becomes 1250; a whole "12"
    // becomes 1200.
    for (int decimal = std::max(decimals, 0); decimal < 2; ++decimal) {
        cents *= 10;
        if (cents > largestCents) return {std::nullopt, "is too large for the tree's sums"};
    }
    return {amount.negative ? -cents : cents, {}};
}

std::string centsText(long long cents) {
    const long long whole = cents / 100, part = (cents < 0 ? -cents : cents) % 100;
    // Division drops the sign when the whole part is zero, so -50 needs its "-" added to give
    // "-0.50".
    return (cents < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." +
           (part < 10 ? "0" : "") + std::to_string(part);
}

}  // namespace exchange
