#pragma once
// The largest coordinates of the graphics mode in use, as both views start from them.
#include "view/area_table.h"

namespace view {

// screenMaxX and screenMaxY read again from the graphics library, which knows the mode chosen
// in the graphics dialog and forgets the white state's reductions; returns them.
Extent readScreenExtent();

}  // namespace view
