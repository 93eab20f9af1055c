#pragma once
// The dump-* lines of a script: the text screen, a picture of what a person sees, and the
// tones played so far, written to files. Each returns an empty string on success, else what
// went wrong.
#include <string>

#include "platform/machine.h"
#include "platform/script/script.h"

namespace platform {

// Pre: dump.isDump(). The path is used as written, relative to the current directory.
std::string takeDump(const ScriptCommand& dump, Machine& machine);

// The text of a tone dump: "frequency start length" a line, in Hz and ms.
std::string tonesAsText(const std::vector<Tone>& tones);

}  // namespace platform
