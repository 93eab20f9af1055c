#pragma once
// The 6-byte binary floating-point number in which account sums are stored.
//
// Layout: byte 0 is the exponent e with bias 129, and e = 0 means zero whatever the other bytes
// hold. Bytes 1..5 hold a 39-bit fraction f, least significant byte first, whose top bit is bit 6
// of byte 5; bit 7 of byte 5 is the sign s. The value is (-1)^s * 2^(e-129) * (1 + f/2^39).
// Magnitudes run from 2^-128 (e = 1, f = 0) to 2^126 * (2 - 2^-39) (e = 255, all fraction bits).
#include <array>
#include <cstdint>
#include <optional>

namespace tree {

struct Real48 {
    std::array<std::uint8_t, 6> bytes;
};

// Exact: a 40-bit significand and the exponent range both fit a double.
double toDouble(Real48 number);

// Exact when the value is representable; otherwise rounded to the nearest real48, ties to even
// fraction. Zero and -0.0 give six zero bytes. Underflow flushes to zero: any magnitude below
// 2^-128 becomes zero. NaN, the infinities and magnitudes that round above the largest real48 give
// nothing; the caller decides what an overflow means (a typed sum that does not fit, say, leaves
// the field as it was).
std::optional<Real48> fromDouble(double value);

inline bool isZero(Real48 number) {
    return number.bytes[0] == 0;
}

}  // namespace tree
