#pragma once
// Where a screen image goes in the window. Every screen is laid out in one base area of
// 640 x 480, so the window keeps its size and shape when the program changes between text and
// graphics modes: low resolutions are doubled as the monitor showed them, wider ones are
// shrunk to fit, and what is left is black. The base area is scaled by a whole factor to the
// window or the full screen.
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

// The size an image of this size takes in the base area: a 200-line image has its lines
// doubled, a 320-pixel one its columns; one still larger than the area is shrunk, keeping its
// shape, until it fits.
Size lookSize(Size image);

// The whole factor by which the base area is scaled in a window: the requested one, or with 0
// the largest whose window (title bar included) fits the usable display; at least 1.
int windowScale(int requestedScale, Size usableDisplay);

// The image's place in an output of this size: at its look size times the largest whole
// factor by which the base area fits (a fraction when even the base area does not fit),
// centred.
Rectangle imagePlacement(Size image, Size output);

// The size of the space the mouse driver reports positions in for the shown screen: 8 units a
// text cell (640 x rows * 8), the mode's pixels in graphics, 0..639 across 320-pixel modes.
Size pointerSpace(const Video& video);

// A position in the output turned into the driver's space, through the image's placement;
// positions in the black borders go to the nearest edge.
Point pointerPosition(Point output, const Rectangle& placement, Size space);

}  // namespace platform
