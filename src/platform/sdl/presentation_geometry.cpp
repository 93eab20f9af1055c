/*
 * Computes window size, picture rectangle and mouse coordinates from plain sizes, without keeping
 * state. One fitting routine serves both the opening window and the picture's placement, so they
 * share the same shape. A placement in turn is the input for choosing the sharp step and for
 * mapping the pointer back from the output.
 */
#include "platform/sdl/presentation_geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Room left for the window's title bar and frame when its size is chosen for the display.
constexpr int windowFrameAllowance = 48;

int scaledRounded(int length, double factor) {
    return std::max(1, static_cast<int>(std::lround(length * factor)));
}

// The tighter direction decides: a room of 1920 x 1080 gives factors 3 and 2.25, hence 1440 x
// 1080. The outer min keeps rounding from exceeding the room; an empty room gives 0 x 0.
Size largestPicture(Size room) {
    if (room.width <= 0 || room.height <= 0) return {};
    double fit = std::min(static_cast<double>(room.width) / baseArea.width,
                          static_cast<double>(room.height) / baseArea.height);
    return {std::min(room.width, scaledRounded(baseArea.width, fit)),
            std::min(room.height, scaledRounded(baseArea.height, fit))};
}

}  // namespace

Size initialWindowSize(int requestedScale, Size usableDisplay) {
    if (requestedScale > 0)
        return {baseArea.width * requestedScale, baseArea.height * requestedScale};
    // A display of 1920 x 1080 leaves 1904 x 1032 here, which fits a picture of 1376 x 1032.
    Size fitted = largestPicture({usableDisplay.width - windowFrameAllowance / 3,
                                  usableDisplay.height - windowFrameAllowance});
    // Checking the width is enough, as the height follows it by the fixed ratio.
    if (fitted.width < baseArea.width / 2) return {baseArea.width / 2, baseArea.height / 2};
    return fitted;
}

Rectangle picturePlacement(Size output) {
    const Size picture = largestPicture(output);
    return {(output.width - picture.width) / 2, (output.height - picture.height) / 2, picture.width,
            picture.height};
}

int sharpStepFactor(Size image, const Rectangle& picture) {
    if (image.width <= 0 || image.height <= 0) return 1;
    // Integer division rounds down, so 640 x 400 in a picture of 1440 x 1080 gets factor 2.
    return std::max(1, std::min(picture.width / image.width, picture.height / image.height));
}

Size pointerSpace(const Video& video) {
    if (video.display() == DisplayKind::text) return {640, video.text().rows() * 8};
    const Framebuffer& frame = video.frame();
    return {frame.width <= 320 ? frame.width * 2 : frame.width, frame.height};
}

// Both sides of the space must be at least 1, or the clamp's upper bound falls below its lower
// one. With a placement at x 240 and width 1440, output x 960 maps to 320 in a space 640 wide.
Point pointerPosition(Point output, const Rectangle& placement, Size space) {
    if (placement.width <= 0 || placement.height <= 0) return {0, 0};
    auto map = [](int offset, int length, int spaceLength) {
        // Floor division, so a position left of or above the image does not round to 0 from
        // the wrong side before it is clamped.
        long long scaled = static_cast<long long>(offset) * spaceLength;
        long long position = scaled >= 0 ? scaled / length : (scaled - length + 1) / length;
        return static_cast<int>(std::clamp<long long>(position, 0, spaceLength - 1));
    };
    return {map(output.x - placement.x, placement.width, space.width),
            map(output.y - placement.y, placement.height, space.height)};
}

}  // namespace platform
