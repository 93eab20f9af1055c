/*
 * Checks the arithmetic between the emulated screen and the real window. picturePlacement() fits a
 * 640 x 480 base area into the output, scalesSharply() judges an image against that picture, and
 * windowScale() picks the window's size. pointerSpace() gives the coordinates a video mode uses,
 * and pointerPosition() takes an output point through the placement into them.
 */
#include "platform/sdl/presentation_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Sizes and rectangles are compared as strings, so a failed check prints readable numbers.
std::string describe(Size size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string describe(const Rectangle& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.x) +
           "," + std::to_string(r.y);
}

struct PictureCase {
    const char* what;
    Size output;
    Rectangle expected;
};

// The factor is the smaller of the two whole quotients. For 1920 x 1080 these are 3 and 2, so the
// picture is 1280 x 960, and half of what is left over gives the margins 320 and 60. Below a
// factor of 1 the picture shrinks instead, and an empty output gives an empty picture.
TEST(PicturePlacement, IsTheBaseAreaTimesAWholeFactorCentred) {
    const PictureCase cases[] = {
        {"a scale 1 window", {640, 480}, {0, 0, 640, 480}},
        {"a scale 2 window", {1280, 960}, {0, 0, 1280, 960}},
        {"a scale 3 window", {1920, 1440}, {0, 0, 1920, 1440}},
        // A full HD screen holds the base area twice, not 2.25 times.
        {"full screen 1920 x 1080", {1920, 1080}, {320, 60, 1280, 960}},
        {"a window made wider by the desktop", {1400, 960}, {60, 0, 1280, 960}},
        {"an output smaller than the base area shrinks", {320, 240}, {0, 0, 320, 240}},
        {"no output", {0, 0}, {0, 0, 0, 0}},
    };
    for (const PictureCase& test : cases)
        EXPECT_EQ(describe(picturePlacement(test.output)), describe(test.expected)) << test.what;
}

struct SharpnessCase {
    const char* what;
    Size image;
    Size output;
    bool sharp;
};

// Every mode fills the same picture, so text and graphics fill the window alike; its pixels
// stay sharp wherever the picture is at least as large as the image.
TEST(ScalesSharply, UnlessThePictureIsSmallerThanTheImage) {
    // Both directions must be large enough. Hercules at scale 1 has height to spare, 480 for 348
    // lines, but fails on its width.
    const SharpnessCase cases[] = {
        {"text, 25 rows, at scale 1: lines 1.2 times as tall", {640, 400}, {640, 480}, true},
        {"text, 25 rows, at scale 2", {640, 400}, {1280, 960}, true},
        {"text, 43 rows", {640, 344}, {1280, 960}, true},
        {"VGA high", {640, 480}, {640, 480}, true},
        {"EGA", {640, 350}, {1280, 960}, true},
        {"CGA low and mode 19", {320, 200}, {640, 480}, true},
        {"Hercules at scale 2", {720, 348}, {1280, 960}, true},
        {"Hercules at scale 1: 720 columns into 640", {720, 348}, {640, 480}, false},
        {"text in an output smaller than the base area", {640, 400}, {320, 240}, false},
    };
    for (const SharpnessCase& test : cases)
        EXPECT_EQ(scalesSharply(test.image, picturePlacement(test.output)), test.sharp)
            << test.what;
}

// A first argument of 0 asks for the largest scale that fits the given desktop area; any other
// value here is a request.
TEST(WindowScale, TakesTheRequestOrTheLargestThatFits) {
    EXPECT_EQ(windowScale(3, {800, 600}), 3) << "a request is kept even when it is too big";
    EXPECT_EQ(windowScale(0, {1280, 1024}), 2);
    EXPECT_EQ(windowScale(0, {1920, 1050}), 2);
    // The width would allow 6, but 2100 / 480 is 4.375, so the height decides.
    EXPECT_EQ(windowScale(0, {3840, 2100}), 4);
    EXPECT_EQ(windowScale(0, {1366, 740}), 1);
    // Scale 2 would need all 960 lines and leave none for the title bar.
    EXPECT_EQ(windowScale(0, {1280, 960}), 1) << "the title bar needs room too";
    EXPECT_EQ(windowScale(0, {600, 400}), 1) << "never below 1";
}

// Text has 80 columns of 8 units, hence 640, and the height is the rows times 8: 25 give 200, 43
// give 344 and 50 give 400. The checks share one Video, each after its own mode switch.
TEST(PointerSpace, IsEightUnitsACellInTextAndThePixelsInGraphics) {
    Video video;
    EXPECT_EQ(describe(pointerSpace(video)), "640x200");
    video.setTextMode(43);
    EXPECT_EQ(describe(pointerSpace(video)), "640x344");
    video.setTextMode(50);
    EXPECT_EQ(describe(pointerSpace(video)), "640x400");
    video.setBiosMode(18);
    EXPECT_EQ(describe(pointerSpace(video)), "640x480");
    video.setBiosMode(16);
    EXPECT_EQ(describe(pointerSpace(video)), "640x350");
    video.setBiosMode(4);
    EXPECT_EQ(describe(pointerSpace(video)), "640x200") << "320-wide modes count x to 639";
    video.setBiosMode(19);
    EXPECT_EQ(describe(pointerSpace(video)), "640x200");
    video.setGraphicsMode(720, 348, 2);
    EXPECT_EQ(describe(pointerSpace(video)), "720x348");
}

// `output` is a point in the window or screen, `space` the size pointerSpace() would give, and
// `expected` a point within that space.
struct PointerCase {
    const char* what;
    Point output;
    Rectangle placement;
    Size space;
    Point expected;
};

// The placement's corner is subtracted, the rest is scaled by space over placement and rounded
// down, and the result is held between 0 and the size less one. So x 1279 gives 1279 * 640 / 1280
// = 639.5, which is 639. On the full screen x 1900 gives (1900 - 320) / 2 = 790, held to 639. An
// empty placement must give 0, 0 and not divide by its size.
TEST(PointerPosition, MapsThroughThePlacementAndClampsInTheBorders) {
    const Rectangle window{0, 0, 1280, 960};
    // The same placement that a 1920 x 1080 output gets above.
    const Rectangle fullScreen{320, 60, 1280, 960};
    const PointerCase cases[] = {
        {"top left of the text", {0, 0}, window, {640, 200}, {0, 0}},
        {"bottom right of the text", {1279, 959}, window, {640, 200}, {639, 199}},
        // 38.4 window lines a text row: row 6 starts at line 192, row 7 at 230.4.
        {"a cell's corner: column 11, row 6", {160, 192}, window, {640, 200}, {80, 40}},
        {"the last line of row 6", {160, 230}, window, {640, 200}, {80, 47}},
        {"a graphics pixel", {641, 481}, window, {640, 480}, {320, 240}},
        {"left of a full screen picture", {100, 540}, fullScreen, {640, 480}, {0, 240}},
        {"right of a full screen picture", {1900, 540}, fullScreen, {640, 480}, {639, 240}},
        {"one pixel above the picture is the top row", {400, 59}, fullScreen, {640, 480}, {40, 0}},
        {"no placement yet", {10, 10}, {0, 0, 0, 0}, {640, 480}, {0, 0}},
    };
    for (const PointerCase& test : cases) {
        Point point = pointerPosition(test.output, test.placement, test.space);
        EXPECT_EQ(point.x, test.expected.x) << test.what;
        EXPECT_EQ(point.y, test.expected.y) << test.what;
    }
}

}  // namespace
}  // namespace platform
