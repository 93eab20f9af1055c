#include "tree/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace tree {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

std::string hex(const Bytes& bytes) {
    std::string text;
    char part[4];
    for (std::uint8_t byte : bytes) {
        std::snprintf(part, sizeof part, "%02X ", byte);
        text += part;
    }
    return text;
}

struct ExactCase {
    const char* what;
    double value;
    Bytes bytes;
};

// Byte images worked out from the layout: byte 0 = unbiased exponent + 129; the 39 fraction bits
// after the leading 1 run from bit 6 of byte 5 (the 2^-1 place) down to bit 0 of byte 1 (2^-39).
const ExactCase exactCases[] = {
    // 2^0: e = 129 = 0x81, no fraction.
    {"1.0", 1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {"-1.0", -1.0, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
    // 2^-1: e = 128.
    {"0.5", 0.5, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
    // 15.5 = 1.1111b * 2^3: e = 132 = 0x84; fraction bits 2^-1..2^-4 are bits 6..3 of byte 5.
    {"15.5", 15.5, {0x84, 0x00, 0x00, 0x00, 0x00, 0x78}},
    {"-15.5", -15.5, {0x84, 0x00, 0x00, 0x00, 0x00, 0xF8}},
    // 1234.5 = 1.00110100101b * 2^10: e = 139 = 0x8B; fraction 0011010 | 0101 0000 goes to
    // byte 5 = 0x1A and byte 4 = 0x50.
    {"1234.5", 1234.5, {0x8B, 0x00, 0x00, 0x00, 0x50, 0x1A}},
    // 1 + 2^-39: the lowest fraction bit is bit 0 of byte 1.
    {"1 + 2^-39", 1.0 + std::ldexp(1.0, -39), {0x81, 0x01, 0x00, 0x00, 0x00, 0x00}},
    // 1 + 2^-31: fraction bit 8 is bit 0 of byte 2.
    {"1 + 2^-31", 1.0 + std::ldexp(1.0, -31), {0x81, 0x00, 0x01, 0x00, 0x00, 0x00}},
    // 2 - 2^-39: all 39 fraction bits set.
    {"2 - 2^-39", 2.0 - std::ldexp(1.0, -39), {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    // Largest: e = 255, all fraction bits: 2^126 * (2 - 2^-39) = 2^127 - 2^87.
    {"largest", std::ldexp(1.0, 127) - std::ldexp(1.0, 87), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    {"-largest",
     -(std::ldexp(1.0, 127) - std::ldexp(1.0, 87)),
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    // Smallest: e = 1, no fraction: 2^-128.
    {"smallest", std::ldexp(1.0, -128), {0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
};

TEST(Real48, ExactValuesConvertBothWays) {
    for (const ExactCase& exact : exactCases) {
        SCOPED_TRACE(exact.what);
        EXPECT_EQ(toDouble(Real48{exact.bytes}), exact.value);
        const auto converted = fromDouble(exact.value);
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(hex(converted->bytes), hex(exact.bytes));
    }
}

TEST(Real48, ExponentZeroReadsZeroWhateverTheOtherBytes) {
    const Real48 garbage{{0x00, 0x12, 0x34, 0x56, 0x78, 0xFF}};
    EXPECT_TRUE(isZero(garbage));
    EXPECT_EQ(toDouble(garbage), 0.0);
    EXPECT_FALSE(isZero(Real48{{0x01, 0, 0, 0, 0, 0}}));
}

struct RoundingCase {
    const char* what;
    double value;
    Bytes bytes;
};

// One unit of the last fraction place at 1.0 is 2^-39, so 2^-40 is half of it.
const RoundingCase roundingCases[] = {
    {"exactly half, even below", 1.0 + std::ldexp(1.0, -40), {0x81, 0, 0, 0, 0, 0}},
    {"exactly half, odd below", 1.0 + 3 * std::ldexp(1.0, -40), {0x81, 0x02, 0, 0, 0, 0}},
    {"negative half, odd below", -(1.0 + 3 * std::ldexp(1.0, -40)), {0x81, 0x02, 0, 0, 0, 0x80}},
    {"just above half",
     1.0 + std::ldexp(1.0, -40) + std::ldexp(1.0, -52),
     {0x81, 0x01, 0, 0, 0, 0}},
    {"just below half", 1.0 + std::ldexp(1.0, -40) - std::ldexp(1.0, -52), {0x81, 0, 0, 0, 0, 0}},
    // Halfway between 2 - 2^-39 (odd) and 2: rounds to 2, carrying into the exponent.
    {"carry into exponent", 2.0 - std::ldexp(1.0, -40), {0x82, 0, 0, 0, 0, 0}},
    // 0.1 = 1.6 * 2^-4: e = 125 = 0x7D; 0.6 = 0.1001 1001...b, and the bits after the 39th are
    // 1 1001..., more than half, so the last three fraction bits 100 round up to 101:
    // fraction 0x4CCCCCCCCD.
    {"0.1", 0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
    // Below the largest by less than half a unit (2^86): rounds down to the largest.
    {"just below the top",
     std::ldexp(1.0, 127) - std::ldexp(1.0, 86) - std::ldexp(1.0, 75),
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    // Zero, and underflow flushing to zero: no sign survives.
    {"zero", 0.0, {0, 0, 0, 0, 0, 0}},
    {"negative zero", -0.0, {0, 0, 0, 0, 0, 0}},
    {"half the smallest", std::ldexp(1.0, -129), {0, 0, 0, 0, 0, 0}},
    {"negative, below the smallest", -std::ldexp(1.0, -129), {0, 0, 0, 0, 0, 0}},
    {"just below the smallest", std::nextafter(std::ldexp(1.0, -128), 0.0), {0, 0, 0, 0, 0, 0}},
    {"smallest subnormal double", std::numeric_limits<double>::denorm_min(), {0, 0, 0, 0, 0, 0}},
};

TEST(Real48, InexactValuesRoundToNearestEven) {
    for (const RoundingCase& rounding : roundingCases) {
        SCOPED_TRACE(rounding.what);
        const auto converted = fromDouble(rounding.value);
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(hex(converted->bytes), hex(rounding.bytes));
    }
}

TEST(Real48, ValuesThatDoNotFitGiveNothing) {
    const struct {
        const char* what;
        double value;
    } overflowCases[] = {
        {"2^127", std::ldexp(1.0, 127)},
        {"-2^127", -std::ldexp(1.0, 127)},
        // Halfway above the largest, whose fraction is odd: rounds up out of range.
        {"half a unit above the largest", std::ldexp(1.0, 127) - std::ldexp(1.0, 86)},
        {"largest double", std::numeric_limits<double>::max()},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& overflow : overflowCases) {
        SCOPED_TRACE(overflow.what);
        EXPECT_FALSE(fromDouble(overflow.value).has_value());
    }
}

}  // namespace
}  // namespace tree
