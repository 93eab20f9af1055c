/*
 * Checks the text form of sums and the padding of short texts. Ten columns are a minimum, not a
 * limit: 1234567.89 just fills them, and 12345678.90 takes eleven rather than lose a digit.
 */
#include "accounts/sum_format.h"

#include <gtest/gtest.h>

#include "support/account_tree_builder.h"

namespace accounts {
namespace {

TEST(FormatSum, TwoDecimalsRightAlignedInTenColumnsOrWider) {
    struct Case {
        double sum;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5, "   1234.50"},
        {-12, "    -12.00"},
        {0, "      0.00"},
        {0.01, "      0.01"},
        {-0.001, "      0.00"},  // rounds to zero: no minus sign before it
        {1234567.891, "1234567.89"},
        {12345678.9, "12345678.90"},
        {-1000000000.01, "-1000000000.01"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sum);
        EXPECT_EQ(formatSum(testing::real48(test.sum)), test.expected);
    }
}

TEST(FormatSum, AZeroWithItsSignBitSetIsPlainZero) {
    tree::Real48 negativeZero{};
    // Byte 5 is the highest of the six and its top bit is the sign; the exponent in byte 0 stays
    // 0, which makes the value zero whatever the sign says.
    negativeZero.bytes[5] = 0x80;
    EXPECT_EQ(formatSum(negativeZero), "      0.00");
}

TEST(RightAligned, PadsShortTextsAndKeepsLongOnesWhole) {
    EXPECT_EQ(rightAligned("3.11", 12), "        3.11");
    EXPECT_EQ(rightAligned("longer than six", 6), "longer than six");
}

}  // namespace
}  // namespace accounts
