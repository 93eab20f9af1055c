#include "platform/sdl/presentation_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

std::string describe(Size size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string describe(const Rectangle& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.x) +
           "," + std::to_string(r.y);
}

struct LookCase {
    const char* what;
    Size image;
    Size expected;
};

TEST(LookSize, DoublesLowResolutionsAndShrinksWideOnesIntoTheBaseArea) {
    const LookCase cases[] = {
        {"text, 25 rows", {640, 400}, {640, 400}},
        {"text, 43 rows", {640, 344}, {640, 344}},
        {"text, 50 rows", {640, 400}, {640, 400}},
        {"VGA high", {640, 480}, {640, 480}},
        {"EGA", {640, 350}, {640, 350}},
        {"CGA high: lines doubled", {640, 200}, {640, 400}},
        {"CGA low and mode 19: both doubled", {320, 200}, {640, 400}},
        {"Hercules: shrunk to fit, shape kept", {720, 348}, {640, 309}},
        {"720 x 350: shrunk to fit", {720, 350}, {640, 311}},
        {"AT&T 400 lines", {640, 400}, {640, 400}},
        {"nothing to show", {0, 0}, {0, 0}},
    };
    for (const LookCase& test : cases)
        EXPECT_EQ(describe(lookSize(test.image)), describe(test.expected)) << test.what;
}

struct PlacementCase {
    const char* what;
    Size image, output;
    Rectangle expected;
};

TEST(ImagePlacement, CentresTheLookSizeTimesAWholeFactor) {
    const PlacementCase cases[] = {
        {"VGA fills a scale 1 window", {640, 480}, {640, 480}, {0, 0, 640, 480}},
        {"text letterboxed at scale 1", {640, 400}, {640, 480}, {0, 40, 640, 400}},
        {"text letterboxed at scale 2", {640, 400}, {1280, 960}, {0, 80, 1280, 800}},
        {"43 rows at scale 2", {640, 344}, {1280, 960}, {0, 136, 1280, 688}},
        {"CGA low at scale 3", {320, 200}, {1920, 1440}, {0, 120, 1920, 1200}},
        {"Hercules at scale 1", {720, 348}, {640, 480}, {0, 85, 640, 309}},
        // A full HD screen holds the base area twice, not 2.25 times.
        {"full screen 1920 x 1080", {640, 480}, {1920, 1080}, {320, 60, 1280, 960}},
        {"full screen text", {640, 400}, {1920, 1080}, {320, 140, 1280, 800}},
        {"an output smaller than the base area shrinks", {640, 480}, {320, 240}, {0, 0, 320, 240}},
        {"no output", {640, 480}, {0, 0}, {0, 0, 0, 0}},
    };
    for (const PlacementCase& test : cases)
        EXPECT_EQ(describe(imagePlacement(test.image, test.output)), describe(test.expected))
            << test.what;
}

TEST(WindowScale, TakesTheRequestOrTheLargestThatFits) {
    EXPECT_EQ(windowScale(3, {800, 600}), 3) << "a request is kept even when it is too big";
    EXPECT_EQ(windowScale(0, {1280, 1024}), 2);
    EXPECT_EQ(windowScale(0, {1920, 1050}), 2);
    EXPECT_EQ(windowScale(0, {3840, 2100}), 4);
    EXPECT_EQ(windowScale(0, {1366, 740}), 1);
    EXPECT_EQ(windowScale(0, {1280, 960}), 1) << "the title bar needs room too";
    EXPECT_EQ(windowScale(0, {600, 400}), 1) << "never below 1";
}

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

struct PointerCase {
    const char* what;
    Point output;
    Rectangle placement;
    Size space;
    Point expected;
};

TEST(PointerPosition, MapsThroughThePlacementAndClampsInTheBorders) {
    const Rectangle textAtScale2{0, 80, 1280, 800};
    const Rectangle fullScreen{320, 60, 1280, 960};
    const PointerCase cases[] = {
        {"top left of the text", {0, 80}, textAtScale2, {640, 200}, {0, 0}},
        {"bottom right of the text", {1279, 879}, textAtScale2, {640, 200}, {639, 199}},
        {"a cell's corner: column 11, row 6",
         {160, 80 + 5 * 32},
         textAtScale2,
         {640, 200},
         {80, 40}},
        {"the border above", {500, 10}, textAtScale2, {640, 200}, {250, 0}},
        {"the border below", {500, 959}, textAtScale2, {640, 200}, {250, 199}},
        {"left of a full screen image", {100, 540}, fullScreen, {640, 480}, {0, 240}},
        {"right of a full screen image", {1900, 540}, fullScreen, {640, 480}, {639, 240}},
        {"one pixel above the image is the top row", {400, 59}, fullScreen, {640, 480}, {40, 0}},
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
