#pragma once
// Texts of the demonstration data are written here in UTF-8 and stored in CP437. A character the
// code page lacks would silently vanish, and a text too long for its field would be cut, so every
// conversion is checked and the generator stops instead of writing damaged data.
#include <cstddef>
#include <string>
#include <string_view>

namespace demo {

// The CP437 bytes of the text; stops the program when the text does not fit `maximumLength`
// bytes or holds a character that CP437 cannot show.
std::string checkedCp437(std::string_view utf8, std::size_t maximumLength);

// Stops the program with a message; used for mistakes in the data tables.
[[noreturn]] void dataError(std::string_view message, std::string_view text);

}  // namespace demo
