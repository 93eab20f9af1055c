#include "core/name_case.h"

#include <string>

#include "platform/cp437.h"

namespace core {

std::uint8_t upperCasedNameCharacter(std::uint8_t character) {
    // Only the letters of the two languages are folded.
    static const std::string lower = platform::toCp437("äö");
    static const std::string upper = platform::toCp437("ÄÖ");
    if (character >= 'a' && character <= 'z')
        return static_cast<std::uint8_t>(character - 'a' + 'A');
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (character == static_cast<std::uint8_t>(lower[i]))
            return static_cast<std::uint8_t>(upper[i]);
    return character;
}

}  // namespace core
