#include "accounts/sum_format.h"

#include <cmath>
#include <cstdio>

namespace accounts {

std::string formatSum(tree::Real48 sum) {
    // Rounded to cents the same way the totals are, so a total and the sums it was made of
    // agree on screen.
    double cents = std::round(tree::toDouble(sum) * 100.0);
    if (cents == 0.0) cents = 0.0;  // also turns -0.0 into +0.0
    // The largest real48 has 39 digits before the point; the buffer has room for all of them.
    char text[64];
    std::snprintf(text, sizeof text, "%*.2f", sumWidth, cents / 100.0);
    return text;
}

std::string rightAligned(std::string_view text, int width) {
    std::string result;
    if (static_cast<int>(text.size()) < width) result.assign(width - text.size(), ' ');
    result += text;
    return result;
}

}  // namespace accounts
