#pragma once
// The buttons along the bottom edge of the two views: a caption in a double frame.
#include "platform/graphics.h"
#include "view/area_table.h"
#include "view/nine_branch_drawing.h"

namespace view {

// In the framed and white states only the colour, EXIT, second-line, placing and root buttons
// are drawn; the others still answer clicks.
void drawNineBranchButtons(platform::Graphics& graphics, const AreaTable& areas,
                           const NineBranchLook& look);

void drawFiveBranchButtons(platform::Graphics& graphics, const AreaTable& areas);

}  // namespace view
