#pragma once
// The bit patterns behind the graphics library's line styles and fill styles.
#include <cstdint>

#include "platform/graphics.h"
#include "platform/raster.h"

namespace platform {

std::uint16_t linePattern(LineStyle style);
const FillPattern& fillPattern(FillStyle style);

}  // namespace platform
