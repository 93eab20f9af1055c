#pragma once
// The colour numbers the views draw with.
#include "platform/colours.h"

namespace view {
namespace colour = platform::colour;
}  // namespace view
