#include "platform/sdl/presentation_geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Room left for the window's title bar and frame when the scale is chosen for the display.
constexpr int windowFrameAllowance = 48;

int scaledRounded(int length, double factor) {
    return std::max(1, static_cast<int>(std::lround(length * factor)));
}

}  // namespace

int windowScale(int requestedScale, Size usableDisplay) {
    if (requestedScale > 0) return requestedScale;
    int across = usableDisplay.width / baseArea.width;
    int down = (usableDisplay.height - windowFrameAllowance) / baseArea.height;
    return std::max(1, std::min(across, down));
}

Rectangle picturePlacement(Size output) {
    if (output.width <= 0 || output.height <= 0) return {};
    double fit = std::min(static_cast<double>(output.width) / baseArea.width,
                          static_cast<double>(output.height) / baseArea.height);
    // Whole factors keep every pixel of the 640 x 480 modes the same size; only an output
    // smaller than the base area gets a fraction.
    double factor = fit >= 1.0 ? std::floor(fit) : fit;
    int width = std::min(output.width, scaledRounded(baseArea.width, factor));
    int height = std::min(output.height, scaledRounded(baseArea.height, factor));
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

bool scalesSharply(Size image, const Rectangle& picture) {
    return picture.width >= image.width && picture.height >= image.height;
}

Size pointerSpace(const Video& video) {
    if (video.display() == DisplayKind::text) return {640, video.text().rows() * 8};
    const Framebuffer& frame = video.frame();
    return {frame.width <= 320 ? frame.width * 2 : frame.width, frame.height};
}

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
