#pragma once
// Where a screen image goes in the window. Every mode, text or graphics, fills the 4:3 picture
// of the monitor the programs were made for, as every mode filled that monitor's screen: the
// window keeps its size and shape when the program changes modes, and none of it is left black.
// The picture is a base area of 640 x 480 scaled by a whole factor to the window or the full
// screen; each image is stretched to it, so a 640 x 400 text screen has taller pixels than a
// 640 x 480 graphics screen, as on the monitor.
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

// The whole factor by which the base area is scaled in a window: the requested one, or with 0
// the largest whose window (title bar included) fits the usable display; at least 1.
int windowScale(int requestedScale, Size usableDisplay);

// The picture in an output of this size: the base area times the largest whole factor that
// fits (a fraction when even the base area does not fit), centred.
Rectangle picturePlacement(Size output);

// Whether an image stretched to the picture keeps sharp pixels: it does unless the picture is
// smaller than the image in either direction, where nearest-pixel scaling would drop whole
// lines and columns and smoothing shows them better.
bool scalesSharply(Size image, const Rectangle& picture);

// The size of the space the mouse driver reports positions in for the shown screen: 8 units a
// text cell (640 x rows * 8), the mode's pixels in graphics, 0..639 across 320-pixel modes.
Size pointerSpace(const Video& video);

// A position in the output turned into the driver's space, through the image's placement;
// positions in the black borders go to the nearest edge.
Point pointerPosition(Point output, const Rectangle& placement, Size space);

}  // namespace platform
