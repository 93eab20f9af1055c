#pragma once
// Amounts as plain-text journals write them: a number with a sign, marks between its digits
// and a commodity before or after it ("-€12.50", "12,50 EUR", "$1,000.00"). Which mark is the
// decimal mark is often known only from the rest of the journal, so an amount is first read as
// it stands and turned into cents later.
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

// The text without the blanks and tabs at its ends, which a journal's lines may have anywhere.
std::string_view withoutOuterSpace(std::string_view text);

// Views into the journal's text.
struct RawAmount {
    bool negative = false;
    std::string_view number;     // the digits with their marks as written: "1.234,50"
    std::string_view commodity;  // empty when the amount has none
};

// The amount the whole text is, blanks around it allowed; nothing when it is no amount. A
// commodity is a run of letters and symbols, or any text in double quotes.
std::optional<RawAmount> readRawAmount(std::string_view text);

// The decimal mark a number shows by itself: the later of two different marks, the other one
// of a mark that comes twice, or a single mark not followed by exactly three digits; 0 when the
// number does not tell ("1,000" may be a thousand or one).
char decimalMarkShown(std::string_view number);

// The decimal mark of a commodity's sample amount ("1.000,00 EUR"): as shown, and a single
// mark is a decimal mark even before three digits.
char decimalMarkOfSample(std::string_view number);

struct Cents {
    std::optional<long long> cents;
    std::string error;  // why there are none: "has more than two decimals", ...
};

// The amount in cents, `decimalMark` being "." or ","; the other mark separates thousands.
Cents amountInCents(const RawAmount& amount, char decimalMark);

// "-1234.50": an amount of cents with two decimals.
std::string centsText(long long cents);

// The largest amount taken, in cents: the tree's sums keep every cent up to about ten
// thousand million.
inline constexpr long long largestCents = 999'999'999'999LL;

}  // namespace exchange
