/*
 * Converts texts to CP437 and ends the program with exit code 1 when a text would not survive it
 * whole.
 */
#include "checked_text.h"

#include <cstdlib>
#include <iostream>

#include "platform/cp437.h"

namespace demo {

void dataError(std::string_view message, std::string_view text) {
    std::cerr << "ks_demo_data: " << message << ": \"" << text << "\"\n";
    std::exit(1);
}

std::string checkedCp437(std::string_view utf8, std::size_t maximumLength) {
    const std::string converted = platform::toCp437(utf8);
    // Converting back exposes a dropped or replaced character, because the result then differs
    // from the input.
    if (platform::toUtf8(converted) != utf8) dataError("character outside CP437", utf8);
    if (converted.size() > maximumLength) dataError("text too long for its field", utf8);
    return converted;
}

}  // namespace demo
