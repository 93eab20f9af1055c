#pragma once
// Numbers as the user types them into the account forms: blanks may come before the number,
// nothing may follow it, not even a blank. Text that is no number gives nothing, and the form
// leaves its field as it was.
#include <cstdint>
#include <optional>
#include <string_view>

namespace accounts {

// A signed 16-bit whole number: an optional sign and digits. A number outside -32768..32767
// is no number here.
std::optional<std::int16_t> typedReceiptNumber(std::string_view line);

// A decimal number with "." as the decimal point, an optional sign and an optional exponent
// (1.5E3). A decimal comma is no number.
std::optional<double> typedDecimal(std::string_view line);

}  // namespace accounts
