#pragma once
// The largest coordinates of the graphics mode in use.
#include "view/area_table.h"

namespace view {

// As the graphics library reports them: the mode chosen in the graphics dialog, without the
// white state's reductions of screenMaxX and screenMaxY.
Extent graphicsExtent();

}  // namespace view
