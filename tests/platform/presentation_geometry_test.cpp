/*
 * Checks the arithmetic that fits a picture into a window or full screen and maps pointer
 * positions back out of it, by comparing tables of inputs with worked results. The sizes run from
 * the first window, through the 4:3 placement in an output and the whole-number enlargement, to
 * the units in which a pointer is reported. The enlargement test feeds on the placement function,
 * so an error there can fail both tests.
 */
#include "platform/sdl/presentation_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Comparing strings such as "640x480" makes a failed check print both sizes in readable form.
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

TEST(PicturePlacement, IsTheLargestFourByThreeRectangleCentred) {
    // The tighter side decides. At 1920 x 1080 the height allows a width of 1080 * 4 / 3 = 1440,
    // and the 480 left over is split into 240 on either side.
    const PictureCase cases[] = {
        {"a window of the base area", {640, 480}, {0, 0, 640, 480}},
        {"twice the base area", {1280, 960}, {0, 0, 1280, 960}},
        {"a window of any size", {1000, 750}, {0, 0, 1000, 750}},
        {"full screen 1920 x 1080: black left and right", {1920, 1080}, {240, 0, 1440, 1080}},
        {"a window made wider by the desktop", {1400, 960}, {60, 0, 1280, 960}},
        {"a tall window: black above and below", {800, 1000}, {0, 200, 800, 600}},
        {"an output smaller than the base area", {320, 240}, {0, 0, 320, 240}},
        {"no output", {0, 0}, {0, 0, 0, 0}},
    };
    for (const PictureCase& test : cases)
        EXPECT_EQ(describe(picturePlacement(test.output)), describe(test.expected)) << test.what;
}

struct StepCase {
    const char* what;
    Size image;
    Size output;
    int factor;
};

// The nearest-pixel step goes to the largest whole multiple of the image inside the picture;
// the smooth step takes it the rest of the way.
TEST(SharpStepFactor, IsTheLargestWholeMultipleThatFits) {
    // The factor is taken from the placed picture, not the output: 1920 x 1080 holds 1440 x 1080,
    // where 1440 / 640 = 2.25 and 1080 / 400 = 2.7 give 2. An image larger than the picture still
    // gets 1, not 0.
    const StepCase cases[] = {
        {"text, 25 rows, at the base area", {640, 400}, {640, 480}, 1},
        {"text, 25 rows, in 1366 x 768 full screen", {640, 400}, {1366, 768}, 1},
        {"text, 25 rows, in 1920 x 1080 full screen", {640, 400}, {1920, 1080}, 2},
        {"VGA high at twice the base area", {640, 480}, {1280, 960}, 2},
        {"CGA low in a window of 1000 x 750", {320, 200}, {1000, 750}, 3},
        {"Hercules into the base area", {720, 348}, {640, 480}, 1},
        {"text in an output smaller than the image", {640, 400}, {320, 240}, 1},
    };
    for (const StepCase& test : cases)
        EXPECT_EQ(sharpStepFactor(test.image, picturePlacement(test.output)), test.factor)
            << test.what;
}

TEST(InitialWindowSize, IsTheRequestOrTheLargestThatFitsWithItsFrame) {
    EXPECT_EQ(describe(initialWindowSize(3, {800, 600})), "1920x1440")
        << "a request is kept even when it is too big";
    // A request of 0 takes the size from the area given: here and in the next two checks the
    // height is 48 less, 728 - 48 = 680, and the width is 680 * 4 / 3, rounded to 907.
    EXPECT_EQ(describe(initialWindowSize(0, {1366, 728})), "907x680") << "a laptop";
    EXPECT_EQ(describe(initialWindowSize(0, {1600, 1160})), "1483x1112");
    EXPECT_EQ(describe(initialWindowSize(0, {1920, 1040})), "1323x992") << "full HD";
    EXPECT_EQ(describe(initialWindowSize(0, {600, 250})), "320x240") << "never below half";
}

TEST(PointerSpace, IsEightUnitsACellInTextAndThePixelsInGraphics) {
    // A new Video shows 80 columns by 25 rows of text, so 8 units a cell give 640x200.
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

struct PointerCase {
    const char* what;
    Point output;
    Rectangle placement;
    Size space;
    Point expected;
};

TEST(PointerPosition, MapsThroughThePlacementAndClampsInTheBorders) {
    const Rectangle window{0, 0, 1280, 960};
    const Rectangle fullScreen{320, 60, 1280, 960};
    // The point is taken relative to the placement, scaled, rounded down and clamped: 1279 * 640 /
    // 1280 = 639.5 gives 639, while 1900 - 320 = 1580 scales to 790 and is held at 639. An empty
    // placement has no width to divide by and gives 0,0.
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
