/*
 * Texts become CP437 in one conversion; say picks the language at each call, so strings already
 * returned do not follow a later switch.
 */
#include "shell/bilingual.h"

#include "core/program_state.h"
#include "platform/cp437.h"

namespace shell {

std::string say(std::string_view english, std::string_view finnish) {
    return platform::toCp437(core::state().language == core::Language::finnish ? finnish : english);
}

std::string text(std::string_view utf8) {
    return platform::toCp437(utf8);
}

std::string say(const core::Words& words) {
    return say(words.english, words.finnish);
}

}  // namespace shell
