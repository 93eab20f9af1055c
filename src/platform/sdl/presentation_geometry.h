#pragma once
// Where a screen image goes in the window. Every mode, text or graphics, fills the 4:3 picture
// of the monitor the programs were made for, as every mode filled that monitor's screen: the
// window keeps its size and shape when the program changes modes. The picture is the largest
// 4:3 rectangle the window or the full screen holds, centred on black; each image is stretched
// to it, so a 640 x 400 text screen has taller pixels than a 640 x 480 graphics screen, as on
// the monitor. The stretch is "sharp bilinear": nearest-pixel to the largest whole multiple of
// the image that fits, then smooth to the exact size, so no line is dropped or doubled
// unevenly at any size.
#include "platform/video.h"

namespace platform {

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rectangle {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

constexpr Size baseArea{640, 480};

// The size a window opens at: the base area times the requested whole factor, or with 0 the
// largest 4:3 size whose window (title bar and frame included) fits the usable display, not
// below half the base area.
Size initialWindowSize(int requestedScale, Size usableDisplay);

// The picture in an output of this size: the largest 4:3 rectangle it holds, centred.
Rectangle picturePlacement(Size output);

// The whole factor of the nearest-pixel step: the largest multiple of the image that fits the
// picture in both directions, at least 1 (a picture smaller than the image is reached by the
// smooth step alone).
int sharpStepFactor(Size image, const Rectangle& picture);

// The size of the space the mouse driver reports positions in for the shown screen: 8 units a
// text cell (640 x rows * 8), the mode's pixels in graphics, 0..639 across 320-pixel modes.
Size pointerSpace(const Video& video);

// A position in the output turned into the driver's space, through the image's placement;
// positions in the black borders go to the nearest edge.
Point pointerPosition(Point output, const Rectangle& placement, Size space);

}  // namespace platform
