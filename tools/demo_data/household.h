#pragma once
// The demonstration accounts of saldoma.
#include <string>

namespace demo {

// Writes KOTI.mkp and its notes KOTI.doc into the folder; false when a file could not be written.
bool writeHousehold(const std::string& folder);

}  // namespace demo
