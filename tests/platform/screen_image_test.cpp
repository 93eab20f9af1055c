/*
 * Renders text and graphics screens into RGB images and checks chosen pixels, image sizes and the
 * PNG writer. The rendering tests put content into a Video, directly or through Graphics, and hand
 * it to renderScreen together with a MouseDriver built for the case. Expected colours are written
 * as colour numbers and turned into RGB by the same Video, so the tests follow its palette. Where
 * a pointer is drawn, the source cell or pixel is read back as well, because the pointer may
 * change only the picture. The PNG tests build small images by hand and need no screen.
 */
#include "platform/screen_image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/graphics.h"

namespace platform {
namespace {

// Pixels lie row after row with three bytes each and no padding. In a 640 wide image (4, 8) starts
// at byte (8 * 640 + 4) * 3 = 15372. There is no bounds check, so x and y must lie inside the
// image.
bool sameRgb(const RgbImage& image, int x, int y, Rgb colour) {
    auto at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    return image.rgb[at] == colour.red && image.rgb[at + 1] == colour.green &&
           image.rgb[at + 2] == colour.blue;
}

// The ranges are set after reset() and before moveTo(), so that positions up to 1000 count as
// inside them. The driver is returned by value, and a test can still change its pointer shape or
// hide it.
MouseDriver visibleMouse(int x, int y) {
    MouseDriver mouse;
    mouse.reset();
    mouse.setHorizontalRange(0, 1000);
    mouse.setVerticalRange(0, 1000);
    mouse.moveTo(x, y);
    mouse.show();
    return mouse;
}

struct TextSizeCase {
    int rows, width, height;
};

TEST(ScreenImage, TextModesUseTallGlyphsForTwentyFiveRowsAndShortOnesOtherwise) {
    // The height is the rows times the glyph height: 25 * 16 = 400, but 43 * 8 = 344 and 50 * 8 =
    // 400. The width stays 80 columns * 8 = 640.
    const TextSizeCase cases[] = {{25, 640, 400}, {43, 640, 344}, {50, 640, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        Video video;
        video.setTextMode(c.rows);
        RgbImage image = renderScreen(video, MouseDriver{});
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.rgb.size(), static_cast<std::size_t>(c.width) * c.height * 3);
    }
}

struct GraphicsSizeCase {
    int driver, mode, width, height;
};

TEST(ScreenImage, GraphicsModesRenderAtTheirOwnResolution) {
    const GraphicsSizeCase cases[] = {
        {driver::vga, 2, 640, 480}, {driver::cga, 0, 320, 200}, {driver::hercMono, 0, 720, 348}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        Video video;
        Graphics graphics(video);
        int driverNumber = c.driver, modeNumber = c.mode;
        graphics.init(driverNumber, modeNumber, " ");
        RgbImage image = renderScreen(video, MouseDriver{});
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
    }
}

class TextImageTest : public ::testing::Test {
  protected:
    // The full block of code page 437 inks the whole cell, so a sample anywhere in the cell gives
    // the foreground colour, and a blank gives the background.
    static constexpr std::uint8_t fullBlock = 0xDB;
    void SetUp() override { video.setTextMode(25); }
    Video video;
};

TEST_F(TextImageTest, AttributesGiveForegroundBackgroundAndBlink) {
    // The low four bits of an attribute are the foreground, the next three the background, and bit
    // 7 is blink. 0x1E is therefore 14 on 1, and 0x9E is the same pair with blink added.
    video.text().setCellAt(1, 1, {fullBlock, 0x1E});
    video.text().setCellAt(2, 1, {' ', 0x1E});
    video.text().setCellAt(3, 1, {fullBlock, 0x9E});  // blinking yellow on blue
    RgbImage shown = renderScreen(video, MouseDriver{}, true);
    RgbImage hidden = renderScreen(video, MouseDriver{}, false);
    // Cells are 8 x 16 pixels, so x = 4, 12 and 20 with y = 8 sample the middle of columns 1, 2
    // and 3 in the first row.
    EXPECT_TRUE(sameRgb(shown, 4, 8, video.rgbOf(14)));
    EXPECT_TRUE(sameRgb(shown, 12, 8, video.rgbOf(1)));
    EXPECT_TRUE(sameRgb(shown, 20, 8, video.rgbOf(14)));
    EXPECT_TRUE(sameRgb(hidden, 20, 8, video.rgbOf(1))) << "blinking ink in its off phase";
    EXPECT_TRUE(sameRgb(hidden, 4, 8, video.rgbOf(14))) << "steady ink does not blink";
}

struct TextPointerCase {
    std::uint16_t screenMask, cursorMask;
    std::uint8_t character, attribute;
    int expectedColour;  // of a pixel in the middle of the cell
};

TEST_F(TextImageTest, PointerCellIsTransformedByTheDriversMasks) {
    // The driver ANDs the cell, attribute in the high byte and character in the low one, with the
    // screen mask and then XORs it with the cursor mask. 0x1E ^ 0x77 = 0x69 gives foreground 9,
    // seen through the full block, and background 6, seen through the blank. In the last case the
    // AND clears everything and the XOR leaves 0x0FDB.
    const TextPointerCase cases[] = {
        // The programs' pointer: both colours' low three bits inverted, character kept.
        {0xFFFF, 0x7700, fullBlock, 0x1E, (0x1E ^ 0x77) & 15},
        {0xFFFF, 0x7700, ' ', 0x1E, (0x1E ^ 0x77) >> 4},
        // A pointer that replaces the character with a full block in white.
        {0x0000, 0x0F00 | fullBlock, ' ', 0x1E, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.screenMask << " " << c.cursorMask);
        // Given the pointer on column 5, row 3 (0-based) of the driver's 8 x 8 text space.
        video.text().setCellAt(6, 4, {c.character, c.attribute});
        // The pointer stands at (43, 31), and 43 / 8 = 5 and 31 / 8 = 3. The picture's rows are 16
        // lines high, so the same cell is sampled at y = 3 * 16 + 8 = 56, not near 31. The cell
        // calls count from 1, hence (6, 4).
        MouseDriver mouse = visibleMouse(5 * 8 + 3, 3 * 8 + 7);
        mouse.setTextPointer(c.screenMask, c.cursorMask);
        RgbImage image = renderScreen(video, mouse);
        EXPECT_TRUE(sameRgb(image, 5 * 8 + 4, 3 * 16 + 8, video.rgbOf(c.expectedColour)));
        EXPECT_EQ(video.text().cellAt(6, 4).attribute, c.attribute) << "the cell itself is kept";
    }
}

TEST_F(TextImageTest, HiddenPointerIsNotDrawn) {
    video.text().setCellAt(1, 1, {fullBlock, 0x0E});
    // The pointer is placed on the very cell that is sampled, so drawing it would touch that cell.
    MouseDriver mouse = visibleMouse(0, 0);
    mouse.hide();
    EXPECT_TRUE(sameRgb(renderScreen(video, mouse), 4, 8, video.rgbOf(14)));
}

class GraphicsImageTest : public ::testing::Test {
  protected:
    // The parameters are by value, so init() works on copies of the caller's numbers. A failed
    // ASSERT leaves only start(); the calling test carries on.
    void start(int driverNumber, int modeNumber) {
        graphics.init(driverNumber, modeNumber, " ");
        ASSERT_EQ(graphics.result(), graphicsError::ok);
    }
    // A shape whose first row's three left pixels are: kept, cleared, inverted.
    static GraphicsPointerShape probeShape(int hotSpotX, int hotSpotY) {
        GraphicsPointerShape shape;
        // Bit 15 is the leftmost pixel. 0xBFFF lacks bit 14, which is pixel 1, and 0x2000 is bit
        // 13, which is pixel 2; pixel 0 has its screen bit set and its cursor bit clear.
        shape.screenMask.fill(0xFFFF);
        shape.screenMask[0] = 0xBFFF;  // pixel 1: screen AND 0
        shape.cursorMask[0] = 0x2000;  // pixel 2: XOR all colour bits
        shape.hotSpotX = hotSpotX;
        shape.hotSpotY = hotSpotY;
        return shape;
    }
    Video video;
    // Must stay declared after video, because members are built in order of declaration and this
    // one is constructed from it.
    Graphics graphics{video};
};

TEST_F(GraphicsImageTest, PointerShapeMasksThePixelsAroundItsHotSpot) {
    start(driver::vga, 2);
    graphics.setFillStyle(FillStyle::solid, 5);
    graphics.bar(0, 0, 100, 100);
    // With the hot spot 3 pixels into the shape, x = 53 puts its left edge at 50. Pixels 50, 51
    // and 52 are then kept as 5, cleared to 0 and inverted to 5 ^ 15 = 10.
    MouseDriver mouse = visibleMouse(53, 40);
    mouse.setGraphicsShape(probeShape(3, 0));
    RgbImage image = renderScreen(video, mouse);
    EXPECT_TRUE(sameRgb(image, 50, 40, video.rgbOf(5)));
    EXPECT_TRUE(sameRgb(image, 51, 40, video.rgbOf(0)));
    EXPECT_TRUE(sameRgb(image, 52, 40, video.rgbOf(5 ^ 15)));
    EXPECT_EQ(graphics.getPixel(51, 40), 5) << "the framebuffer keeps its pixels";
}

TEST_F(GraphicsImageTest, PointerXIsHalvedInTheNarrowModes) {
    start(driver::cga, 0);
    graphics.setFillStyle(FillStyle::solid, 1);
    graphics.bar(0, 0, 300, 100);
    // 200 / 2 = 100 is the shape's left edge, so its inverting pixel lands on 102; without halving
    // it would be 202, which must keep the bar's colour. Four colours have two bits, so inverting
    // gives 1 ^ 3 = 2.
    MouseDriver mouse = visibleMouse(200, 10);  // the driver's x runs 0..639 here
    mouse.setGraphicsShape(probeShape(0, 0));
    RgbImage image = renderScreen(video, mouse);
    EXPECT_TRUE(sameRgb(image, 102, 10, video.rgbOf(1 ^ 3)));
    EXPECT_TRUE(sameRgb(image, 202, 10, video.rgbOf(1)));
}

TEST(ScreenImagePng, WrittenFileReadsBackWithItsPixels) {
    RgbImage image{3, 2, std::vector<std::uint8_t>(3 * 2 * 3, 0)};
    // (1 * 3 + 2) * 3 = 15 is the red byte of the last pixel, and byte 1 is the green of the
    // first. Unequal sides and different channels make swapped axes or channels show up.
    image.rgb[(1 * 3 + 2) * 3] = 200;  // red at (2, 1)
    image.rgb[1] = 17;                 // green at (0, 0)
    auto path = std::filesystem::temp_directory_path() / "screen_image_test.png";
    ASSERT_TRUE(writePng(image, path.string()));

    png_image png{};
    // libpng wants the version set in an otherwise zeroed structure before the read begins.
    // Beginning the read fills in the size and the file's own format, so the wanted format is set
    // after it and before PNG_IMAGE_SIZE, which depends on it. A row stride of 0 means tightly
    // packed rows, as in RgbImage.
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&png, path.string().c_str()));
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(pixels, image.rgb);
    std::filesystem::remove(path);
}

TEST(ScreenImagePng, UnwritablePathOrEmptyImageFails) {
    RgbImage image{2, 2, std::vector<std::uint8_t>(12, 0)};
    EXPECT_FALSE(writePng(image, "/nonexistent-directory/shot.png"));
    // The folder here can be written to, so the empty image is what has to make the call fail.
    EXPECT_FALSE(
        writePng(RgbImage{}, (std::filesystem::temp_directory_path() / "empty.png").string()));
}

}  // namespace
}  // namespace platform
