#pragma once
// The demonstration family tree of kantelvo.
#include <string>

namespace demo {

// Writes SUKU.SMP and its notes SUKU.doc into the folder; false when a file could not be written.
bool writeFamily(const std::string& folder);

}  // namespace demo
