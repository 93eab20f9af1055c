/*
 * Folds a CP437 byte to its capital through a 256-entry table that is built on the first call and
 * kept.
 */
#include "core/name_case.h"

#include <array>
#include <string>

#include "platform/cp437.h"

namespace core {

std::uint8_t upperCasedNameCharacter(std::uint8_t character) {
    // Only the letters of the two languages are folded.
    static const std::array<std::uint8_t, 256> upperCased = [] {
        std::array<std::uint8_t, 256> table;
        // Each code first maps to itself, so the steps below need to overwrite only the letters
        // that fold.
        for (int code = 0; code < 256; ++code) table[code] = static_cast<std::uint8_t>(code);
        for (int letter = 'a'; letter <= 'z'; ++letter)
            table[letter] = static_cast<std::uint8_t>(letter - 'a' + 'A');
        // Letters are paired by position, so both strings must list them in the same order.
        const std::string lower = platform::toCp437("äö"), upper = platform::toCp437("ÄÖ");
        for (std::size_t i = 0; i < lower.size(); ++i)
            table[static_cast<std::uint8_t>(lower[i])] = static_cast<std::uint8_t>(upper[i]);
        return table;
    }();
    return upperCased[character];
}

}  // namespace core
