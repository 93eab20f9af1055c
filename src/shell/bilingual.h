#pragma once
// Every message exists in English and Finnish. Texts are written in UTF-8 in the source, side by
// side, and come back as the CP437 bytes the console shows.
#include <string>
#include <string_view>

#include "core/program_traits.h"

namespace shell {

// The text of the current language, as CP437.
std::string say(std::string_view english, std::string_view finnish);
// The same for words of the program's table.
std::string say(const core::Words& words);
// A text that exists in one form only, as CP437.
std::string text(std::string_view utf8);

}  // namespace shell
