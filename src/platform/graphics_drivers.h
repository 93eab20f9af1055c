#pragma once
// The device drivers the graphics library knows: each driver's modes with the resolution and
// colour count its adapter gave them, and the mode that detection reports for it.
#include "platform/graphics.h"

namespace platform {

// Colours 0 when the driver has no such mode or is not linked.
ModeInfo driverModeInfo(int driver, int mode);
// The mode detection reports for an adapter (its best); -1 for a number that names no
// adapter.
int highestMode(int driver);
// IBM 8514 is a known adapter whose driver is not linked into the programs.
bool driverLinked(int driver);

}  // namespace platform
