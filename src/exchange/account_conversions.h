#pragma once
// saldoma's conversions: a tree file to a journal and to comma-separated values, and a
// journal to a tree file.
#include <vector>

#include "platform/launch/launcher.h"

namespace exchange {

std::vector<platform::Conversion> accountConversions();

}  // namespace exchange
