#pragma once
// How sums and the other values of account nodes are written as text.
#include <string>
#include <string_view>

#include "tree/real48.h"

namespace accounts {

// The columns a sum takes when it needs no more.
inline constexpr int sumWidth = 10;

// Fixed point with two decimals, "." as the decimal point, no thousands separator,
// right-aligned in 10 characters and wider when the number needs it. A sum that rounds to zero
// is written 0.00, never -0.00.
std::string formatSum(tree::Real48 sum);

// The text with blanks before it up to `width` characters; a longer text is kept whole, as the
// console's formatted write keeps it.
std::string rightAligned(std::string_view text, int width);

}  // namespace accounts
