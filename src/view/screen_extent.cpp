/*
 * Asks the graphics library afresh at each call; nothing is cached.
 */
#include "view/screen_extent.h"

#include "platform/machine.h"

namespace view {

Extent graphicsExtent() {
    const platform::Graphics& graphics = platform::machine().graphics();
    return {graphics.maxX(), graphics.maxY()};
}

}  // namespace view
