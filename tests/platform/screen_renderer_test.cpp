/*
 * Checks that a renderer which redraws just the changed part of its picture ends up with the same
 * pixels as a full drawing. A test changes the Video or the mouse, calls update and compares the
 * returned rectangle with the area that had to change. An update also uses up the changes, so a
 * second one without a new change must return an empty rectangle. For that reason many tests call
 * update once without looking at the result, to start the next step from a settled picture.
 */
#include "platform/screen_renderer.h"

#include <gtest/gtest.h>

#include "platform/graphics.h"

namespace platform {

// Lets GoogleTest print a rectangle in a failure message. It is found through the namespace of its
// argument, so it has to stay outside the unnamed namespace below.
void PrintTo(const ImageRectangle& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}

namespace {

// Each update leaves the kept picture equal to a picture drawn whole.
class ScreenRendererTest : public ::testing::Test {
  protected:
    ImageRectangle update(bool blinkVisible = true) {
        ImageRectangle changed = renderer.update(video, mouse, blinkVisible);
        // The reference picture is drawn from the same video, mouse and blink phase, so a change
        // the renderer missed shows up as a difference even when the returned rectangle looks
        // right.
        RgbImage whole = renderScreen(video, mouse, blinkVisible);
        EXPECT_EQ(renderer.image().width, whole.width);
        EXPECT_EQ(renderer.image().height, whole.height);
        EXPECT_TRUE(renderer.image().rgb == whole.rgb) << "the kept picture differs";
        return changed;
    }

    void showPointerAt(int x, int y) {
        mouse.reset();
        // The ranges are wide enough for the positions the tests use, such as (637, 478), so the
        // driver does not hold the pointer back.
        mouse.setHorizontalRange(0, 1000);
        mouse.setVerticalRange(0, 1000);
        mouse.moveTo(x, y);
        mouse.show();
    }

    Video video;
    MouseDriver mouse;
    ScreenRenderer renderer;
};

TEST_F(ScreenRendererTest, TextCellsAreDrawnAgainOnlyWhenTheyChange) {
    EXPECT_EQ(update(), (ImageRectangle{0, 0, 640, 400}));
    EXPECT_TRUE(update().empty());
    video.text().setCellAt(11, 3, {'A', 0x1E});
    // Cells count from 1 and are 8 x 16 pixels here: column 11 starts at 10 * 8 = 80 and row 3 at
    // 2 * 16 = 32.
    EXPECT_EQ(update(), (ImageRectangle{80, 32, 8, 16}));
    video.text().setCellAt(11, 3, {'A', 0x1E});
    EXPECT_TRUE(update().empty()) << "the same cell written again";
    video.text().setCellAt(1, 1, {'x', 7});
    video.text().setCellAt(80, 25, {'y', 7});
    // One rectangle must cover both changes, and opposite corners stretch it over the whole
    // screen.
    EXPECT_EQ(update(), (ImageRectangle{0, 0, 640, 400}));
}

TEST_F(ScreenRendererTest, TextPointerAndBlinkingCellsAreDrawnAgainWhenTheyMove) {
    video.text().setCursorShape(0x20, 0);  // the cursor off: its blink is the next test's
    update();
    showPointerAt(40, 16);  // column 6, row 3
    EXPECT_EQ(update(), (ImageRectangle{40, 32, 8, 16}));
    mouse.moveTo(48, 16);
    // The cell the pointer left is restored and the new one drawn, so the rectangle spans both, 16
    // pixels wide.
    EXPECT_EQ(update(), (ImageRectangle{40, 32, 16, 16}));
    // Bit 7 of the attribute 0x8F makes the cell blink. The next update takes in the new cell, so
    // the one after it reports the change of phase alone.
    video.text().setCellAt(31, 11, {'B', 0x8F});
    update(true);
    EXPECT_EQ(update(false), (ImageRectangle{240, 160, 8, 16}));
    EXPECT_TRUE(update(false).empty());
}

// The cursor is drawn as the adapter draws it: its scan lines (doubled on the 16-line font) of
// the cell at the cursor in the cell's foreground colour, in the visible phase of its blink,
// and not at all when its shape turns it off.
TEST_F(ScreenRendererTest, TheTextCursorIsDrawnInItsScanLinesAndBlinks) {
    TextConsole& text = video.text();
    text.setCellAt(5, 3, {' ', 0x1E});  // yellow on blue
    text.gotoXY(5, 3);
    text.setCursorShape(5, 7);
    update();
    const RgbImage& image = renderer.image();
    auto at = [&](int x, int y) {
        const std::size_t offset = (static_cast<std::size_t>(y) * image.width + x) * 3;
        return Rgb{image.rgb[offset], image.rgb[offset + 1], image.rgb[offset + 2]};
    };
    auto isYellow = [&](int x, int y) { return at(x, y).red > 200 && at(x, y).blue < 100; };
    const int left = 4 * 8, top = 2 * 16;
    for (int line = 0; line < 16; ++line)
        EXPECT_EQ(isYellow(left + 3, top + line), line >= 10) << "scan line " << line;
    EXPECT_EQ(update(false), (ImageRectangle{left, top, 8, 16})) << "the off phase";
    EXPECT_FALSE(isYellow(left + 3, top + 12));
    EXPECT_EQ(update(true), (ImageRectangle{left, top, 8, 16}));
    text.gotoXY(6, 3);
    EXPECT_EQ(update(), (ImageRectangle{left, top, 16, 16})) << "moved one cell on";
    text.setCursorShape(0x20, 7);
    EXPECT_EQ(update(), (ImageRectangle{left + 8, top, 8, 16})) << "turned off";
    EXPECT_TRUE(update().empty());
    text.setCursorShape(6, 7);
    EXPECT_EQ(update(), (ImageRectangle{left + 8, top, 8, 16})) << "on again";
    text.gotoXY(1, 1);
    video.setTextMode(50);
    update();
    EXPECT_GT(at(3, 7).red, 150) << "the 8-line font keeps lines 6 and 7, in grey here";
    EXPECT_LT(at(3, 5).red, 100) << "line 5 is no cursor line";
}

TEST_F(ScreenRendererTest, OtherColoursOrAnotherModeDrawTheWholePicture) {
    update();
    video.setPaletteRegister(1, 4);
    EXPECT_EQ(update(), (ImageRectangle{0, 0, 640, 400}));
    video.setTextMode(50);
    // Fifty rows of 8 lines are as high as 25 rows of 16, so an unchanged picture size must not be
    // taken for an unchanged mode.
    EXPECT_EQ(update(), (ImageRectangle{0, 0, 640, 400}));
    video.setGraphicsMode(640, 480, 16);
    EXPECT_EQ(update(), (ImageRectangle{0, 0, 640, 480}));
    video.setTextMode(25);
    EXPECT_EQ(update(), (ImageRectangle{0, 0, 640, 400}));
}

TEST_F(ScreenRendererTest, GraphicsPixelsAndThePointerAreDrawnAgainWhereTheyChange) {
    Graphics graphics(video);
    int driverNumber = driver::vga, modeNumber = 2;
    graphics.init(driverNumber, modeNumber, " ");
    update();
    EXPECT_TRUE(update().empty());
    graphics.setFillStyle(FillStyle::solid, 4);
    graphics.bar(100, 50, 120, 60);
    // Both corners belong to the bar: 120 - 100 + 1 = 21 wide and 60 - 50 + 1 = 11 high.
    EXPECT_EQ(update(), (ImageRectangle{100, 50, 21, 11}));
    showPointerAt(300, 200);  // the driver's arrow, its hot spot at its tip
    EXPECT_EQ(update(), (ImageRectangle{300, 200, 16, 16}));
    EXPECT_TRUE(update().empty());
    mouse.moveTo(310, 210);
    EXPECT_EQ(update(), (ImageRectangle{300, 200, 26, 26}));
    graphics.putPixel(312, 212, 14);  // under the pointer
    // One pixel changed, but the pointer lies over it and is drawn again as a whole.
    EXPECT_EQ(update(), (ImageRectangle{310, 210, 16, 16}));
    mouse.moveTo(637, 478);  // partly off the screen
    // The rectangle runs from the old place to the screen's edge, 640 - 310 = 330 by 480 - 210 =
    // 270. The part of the pointer beyond the edge is cut off.
    EXPECT_EQ(update(), (ImageRectangle{310, 210, 330, 270}));
    mouse.hide();
    EXPECT_EQ(update(), (ImageRectangle{637, 478, 3, 2}));
}

TEST_F(ScreenRendererTest, APicturesColourRegistersAndCgaPixelsReachTheKeptPicture) {
    video.setBiosMode(19);
    video.writeVideoMemory(Video::graphicsSegment, 320 * 10 + 7, 200);
    update();
    const std::uint8_t orange[] = {63, 40, 0};
    video.setColourRegisters(200, orange);
    EXPECT_EQ(update(), (ImageRectangle{0, 0, 320, 200}));
    const std::size_t at = (10 * 320 + 7) * 3;
    EXPECT_EQ(renderer.image().rgb[at], 255);
    // Colour registers hold 6 bits, so 63 becomes 255 and 40 becomes 40 * 255 / 63 = 161.9, cut to
    // 161.
    EXPECT_EQ(renderer.image().rgb[at + 1], 161);
    EXPECT_EQ(renderer.image().rgb[at + 2], 0);

    video.setBiosMode(4);
    // Odd CGA lines start at offset 0x2000, and a byte holds four pixels of two bits with the
    // leftmost on top, so 0x10 sets the second pixel to 1.
    video.writeVideoMemory(Video::cgaSegment, 0x2000, 0x10);  // line 1, pixel 1 in colour 1
    update();
    video.setPaletteRegister(1, 4);  // red
    EXPECT_EQ(update(), (ImageRectangle{0, 0, 320, 200}));
    EXPECT_EQ(renderer.image().rgb[(320 + 1) * 3], 170);
    EXPECT_EQ(renderer.image().rgb[(320 + 1) * 3 + 1], 0);
}

}  // namespace
}  // namespace platform
