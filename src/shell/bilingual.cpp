#include "shell/bilingual.h"

#include "platform/cp437.h"
#include "shell/program_state.h"

namespace shell {

std::string say(std::string_view english, std::string_view finnish) {
    return platform::toCp437(state().language == languageFinnish ? finnish : english);
}

std::string text(std::string_view utf8) {
    return platform::toCp437(utf8);
}

}  // namespace shell
