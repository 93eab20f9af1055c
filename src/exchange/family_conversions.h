#pragma once
// kantelvo's conversions: a tree file to GEDCOM and a GEDCOM file to a tree file.
#include <vector>

#include "platform/launch/launcher.h"

namespace exchange {

std::vector<platform::Conversion> familyConversions();

}  // namespace exchange
