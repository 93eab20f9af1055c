#include "tree/real48.h"

#include <cmath>

namespace tree {

namespace {

constexpr int exponentBias = 129;
constexpr int fractionBits = 39;
constexpr int largestExponent = 255;
constexpr std::uint64_t hiddenBit = std::uint64_t{1} << fractionBits;
constexpr std::uint64_t fractionMask = hiddenBit - 1;
constexpr std::uint8_t signBit = 0x80;

// A double carries 53 significant bits; the real48 keeps 40 of them.
constexpr int doubleSignificandBits = 53;
constexpr int droppedBits = doubleSignificandBits - (fractionBits + 1);

}  // namespace

double toDouble(Real48 number) {
    if (isZero(number)) return 0.0;
    std::uint64_t fraction = 0;
    for (int index = 5; index >= 1; --index) fraction = (fraction << 8) | number.bytes[index];
    fraction &= fractionMask;
    const int exponent = number.bytes[0] - exponentBias;
    const double magnitude =
        std::ldexp(static_cast<double>(hiddenBit | fraction), exponent - fractionBits);
    return (number.bytes[5] & signBit) ? -magnitude : magnitude;
}

std::optional<Real48> fromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    Real48 result{};
    const double magnitude = std::fabs(value);
    if (magnitude < std::ldexp(1.0, 1 - exponentBias)) return result;  // zero, and underflow

    // magnitude = mantissa * 2^binaryExponent with mantissa in [0.5, 1); scaled to a 53-bit
    // integer, which is exact for every double (a subnormal one just has low zero bits).
    int binaryExponent = 0;
    const double mantissa = std::frexp(magnitude, &binaryExponent);
    const auto wide = static_cast<std::uint64_t>(std::ldexp(mantissa, doubleSignificandBits));

    std::uint64_t significand = wide >> droppedBits;
    const std::uint64_t remainder = wide & ((std::uint64_t{1} << droppedBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (droppedBits - 1);
    if (remainder > half || (remainder == half && (significand & 1))) ++significand;

    int exponent = binaryExponent - 1 + exponentBias;
    if (significand == hiddenBit << 1) {  // the rounding carried out of the fraction
        significand >>= 1;
        ++exponent;
    }
    if (exponent > largestExponent) return std::nullopt;

    result.bytes[0] = static_cast<std::uint8_t>(exponent);
    std::uint64_t fraction = significand & fractionMask;
    for (int index = 1; index <= 5; ++index) {
        result.bytes[index] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    if (std::signbit(value)) result.bytes[5] |= signBit;
    return result;
}

}  // namespace tree
