/*
 * Drives the graphics library through its public calls and judges it by what reaches the Video it
 * was given: the display kind, the framebuffer and the palette registers. Mode tests build their
 * own Video and Graphics pair, because they vary the driver or start without init. Drawing tests
 * use a fixture already started in a 640 x 200 mode, draw, and read pixels back. Errors are kept
 * inside the library until result() is called, which returns the code and clears it, so a test
 * that needs a code twice has to store it.
 */
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace platform {
namespace {

class GraphicsTest : public ::testing::Test {
  protected:
    // Given the library started on VGA's 640 x 200 mode, 16 colours.
    void SetUp() override {
        int driverNumber = driver::vga, modeNumber = 0;
        // The driver and mode are variables because init takes them by reference and may write the
        // detected numbers back.
        graphics.init(driverNumber, modeNumber, " ");
        ASSERT_EQ(graphics.result(), graphicsError::ok);
    }

    int pixel(int x, int y) const { return graphics.getPixel(x, y); }

    struct Box {
        // The box starts inside out: left and top lie beyond the screen, right and bottom before
        // it. The first matching pixel then sets all four sides through min and max, and right
        // stays at -1 if none is found.
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        bool empty() const { return right < 0; }
    };
    // The smallest rectangle holding every pixel of the colour.
    Box boxOf(int colour) const {
        Box box;
        const Framebuffer& frame = video.frame();
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (frame.at(x, y) == colour) {
                    box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
    // Adds up comparisons, each counting as 0 or 1, which gives the number of rows where the
    // column has the colour.
    int countInColumn(int x, int colour) const {
        int count = 0;
        for (int y = 0; y < video.frame().height; ++y) count += pixel(x, y) == colour;
        return count;
    }

    // Declared before graphics, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    Video video;
    Graphics graphics{video};
};

// ---- Drivers, modes and errors

struct ModeCase {
    int driver, mode, maxX, maxY, maxColour;
};

TEST(GraphicsModes, InitSetsTheModeOfEachDriverAsItsAdapterHadIt) {
    const ModeCase cases[] = {
        {driver::cga, 0, 319, 199, 3},      {driver::cga, 4, 639, 199, 1},
        {driver::mcga, 3, 319, 199, 3},     {driver::mcga, 5, 639, 479, 1},
        {driver::ega, 0, 639, 199, 15},     {driver::ega, 1, 639, 349, 15},
        {driver::ega64, 1, 639, 349, 3},    {driver::egaMono, 3, 639, 349, 1},
        {driver::hercMono, 0, 719, 347, 1}, {driver::att400, 5, 639, 399, 1},
        {driver::vga, 2, 639, 479, 15},     {driver::pc3270, 0, 719, 349, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("driver " + std::to_string(c.driver) + " mode " + std::to_string(c.mode));
        Video video;
        Graphics graphics(video);
        // Copied out of the table, since its const fields cannot bind to the references init
        // takes.
        int driverNumber = c.driver, modeNumber = c.mode;
        graphics.init(driverNumber, modeNumber, " ");
        EXPECT_EQ(graphics.result(), graphicsError::ok);
        EXPECT_TRUE(graphics.initialised());
        EXPECT_EQ(video.display(), DisplayKind::graphics);
        EXPECT_EQ(graphics.maxX(), c.maxX);
        EXPECT_EQ(graphics.maxY(), c.maxY);
        EXPECT_EQ(graphics.maxColour(), c.maxColour);
        EXPECT_EQ(video.frame().width, c.maxX + 1);
        EXPECT_EQ(video.frame().colours, c.maxColour + 1);
    }
}

struct FailureCase {
    int driver, mode, expected;
};

TEST(GraphicsModes, InitFailureLeavesTheLibraryUninitialisedWithAnErrorCode) {
    // Two kinds of driver failure are kept apart: a known driver that is not linked gives
    // invalidDriver, while the numbers 11 and -4 give notDetected. A bad mode of a usable driver
    // gives invalidMode.
    const FailureCase cases[] = {
        {driver::vga, 3, graphicsError::invalidMode},
        {driver::cga, 5, graphicsError::invalidMode},
        {driver::egaMono, 0, graphicsError::invalidMode},  // its one mode is number 3
        {driver::hercMono, -1, graphicsError::invalidMode},
        {driver::ibm8514, 0, graphicsError::invalidDriver},  // known but not linked
        {11, 0, graphicsError::notDetected},
        {-4, 0, graphicsError::notDetected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("driver " + std::to_string(c.driver) + " mode " + std::to_string(c.mode));
        Video video;
        Graphics graphics(video);
        int driverNumber = c.driver, modeNumber = c.mode;
        graphics.init(driverNumber, modeNumber, " ");
        EXPECT_EQ(graphics.result(), c.expected);
        // The line above has taken the code, so this second read finds ok.
        EXPECT_EQ(graphics.result(), graphicsError::ok) << "reading the result clears it";
        EXPECT_FALSE(graphics.initialised());
        EXPECT_EQ(video.display(), DisplayKind::text);
        // A failed init leaves the caller's driver number as it was, unlike detection, which
        // overwrites it.
        EXPECT_EQ(driverNumber, c.driver);
    }
}

struct DetectCase {
    int adapter, driver, mode;
};

TEST(GraphicsModes, DriverZeroDetectsTheAdapterAndStoresItsBestModeBack) {
    const DetectCase cases[] = {
        {driver::vga, driver::vga, 2},         {driver::cga, driver::cga, 4},
        {driver::mcga, driver::mcga, 5},       {driver::ega64, driver::ega64, 1},
        {driver::egaMono, driver::egaMono, 3}, {driver::hercMono, driver::hercMono, 0},
        {driver::att400, driver::att400, 5},   {driver::pc3270, driver::pc3270, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("adapter " + std::to_string(c.adapter));
        Video video;
        Graphics graphics(video);
        // The adapter has to be chosen before detect or init, which report what is set here.
        graphics.setAdapter(c.adapter);
        // No driver or mode in the table is -1, so an output that detect left untouched would
        // show.
        int detectedDriver = -1, detectedMode = -1;
        graphics.detect(detectedDriver, detectedMode);
        EXPECT_EQ(detectedDriver, c.driver);
        EXPECT_EQ(detectedMode, c.mode);
        // The mode passed in is 0 and has no say: with a VGA adapter the variable comes back as 2.
        int driverNumber = driver::detect, modeNumber = 0;
        graphics.init(driverNumber, modeNumber, " ");
        EXPECT_EQ(graphics.result(), graphicsError::ok);
        EXPECT_EQ(driverNumber, c.driver);
        EXPECT_EQ(modeNumber, c.mode);
        EXPECT_EQ(graphics.driverNumber(), c.driver);
    }
}

// Detection reports the adapter whether or not its driver is linked. The start then fails with
// invalidDriver, as it does when the same driver is asked for by number.
TEST(GraphicsModes, AnUnlinkedAdapterIsDetectedButCannotBeStarted) {
    Video video;
    Graphics graphics(video);
    graphics.setAdapter(driver::ibm8514);
    int driverNumber = driver::detect, modeNumber = 0;
    graphics.init(driverNumber, modeNumber, " ");
    EXPECT_EQ(graphics.result(), graphicsError::invalidDriver);
    EXPECT_FALSE(graphics.initialised());
}

TEST(GraphicsModes, RegistrationSucceedsUnlessMadeToFail) {
    Video video;
    Graphics graphics(video);
    for (auto item : {LinkedItem::cgaDriver, LinkedItem::egaVgaDriver, LinkedItem::hercDriver,
                      LinkedItem::attDriver, LinkedItem::pc3270Driver, LinkedItem::smallFont})
        EXPECT_GE(graphics.registerItem(item), 0);
    EXPECT_EQ(graphics.result(), graphicsError::ok);

    graphics.setRegistrationFailure(true);
    // The code is kept in a variable because result() can be compared with it just once; reading
    // it there clears the error.
    int code = graphics.registerItem(LinkedItem::cgaDriver);
    EXPECT_LT(code, 0);
    EXPECT_EQ(graphics.result(), code) << "the failure is the library's last error";
    EXPECT_LT(graphics.registerItem(LinkedItem::smallFont), 0);
}

TEST(GraphicsModes, EveryErrorCodeHasItsOwnMessage) {
    EXPECT_EQ(Graphics::errorMessage(graphicsError::invalidMode),
              "Invalid graphics mode for selected driver");
    // Error codes run downward from ok, so the loop counts down and compares each message with
    // that of the code just above it. The check for negative codes leaves out ok, which has no
    // neighbour in the range.
    for (int code = graphicsError::ok; code >= graphicsError::invalidFontNumber; --code) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(Graphics::errorMessage(code).empty());
        if (code < 0) {
            EXPECT_NE(Graphics::errorMessage(code), Graphics::errorMessage(code + 1));
        }
    }
}

TEST(GraphicsModes, WithoutInitTheLargestValuesFollowTheFramebuffer) {
    Video video;
    // BIOS mode 19 is 320 x 200 with 256 colours. It is set on the Video directly, so the limits
    // can come from nothing but the framebuffer: 320 - 1, 200 - 1 and 256 - 1.
    video.setBiosMode(19);
    Graphics graphics(video);
    EXPECT_EQ(graphics.maxX(), 319);
    EXPECT_EQ(graphics.maxY(), 199);
    EXPECT_EQ(graphics.maxColour(), 255);
}

TEST_F(GraphicsTest, TextModeAndBackKeepTheInitialisation) {
    // Given the library was started from the 50-row text mode.
    Video video50;
    // Set before init, so that returning to text has to bring back 50 rows and not a default
    // height.
    video50.setTextMode(50);
    Graphics graphics50(video50);
    int driverNumber = driver::ega, modeNumber = 1;
    graphics50.init(driverNumber, modeNumber, " ");

    graphics50.restoreTextMode();
    EXPECT_EQ(video50.display(), DisplayKind::text);
    EXPECT_EQ(video50.text().rows(), 50);
    EXPECT_TRUE(graphics50.initialised());
    // The limits still describe the 640 x 350 graphics mode while text is on display.
    EXPECT_EQ(graphics50.maxY(), 349);

    graphics50.setGraphicsMode(graphics50.mode());
    EXPECT_EQ(graphics50.result(), graphicsError::ok);
    EXPECT_EQ(video50.display(), DisplayKind::graphics);
    EXPECT_EQ(video50.frame().height, 350);

    graphics50.setGraphicsMode(0);
    EXPECT_EQ(video50.frame().height, 200) << "another mode of the same driver";
    // This driver has modes 0 and 1, so 2 is the first number past its range.
    graphics50.setGraphicsMode(2);
    EXPECT_EQ(graphics50.result(), graphicsError::invalidMode);
}

TEST(GraphicsModes, EnteringGraphicsBeforeInitFails) {
    Video video;
    Graphics graphics(video);
    graphics.setGraphicsMode(0);
    EXPECT_EQ(graphics.result(), graphicsError::noInitGraph);
    EXPECT_EQ(video.display(), DisplayKind::text);
}

TEST_F(GraphicsTest, ReenteringAModeClearsTheScreenAndRestoresTheDefaults) {
    // The next four calls each disturb one thing that entering a mode must reset: colour, line
    // style, current point and screen content.
    graphics.setColour(2);
    graphics.setLineStyle(LineStyle::dashed, thickWidth);
    graphics.moveTo(30, 30);
    graphics.putPixel(5, 5, 9);
    // This is the mode already in use, so the reset cannot depend on the mode number changing.
    graphics.setGraphicsMode(0);

    EXPECT_EQ(pixel(5, 5), 0);
    EXPECT_EQ(graphics.currentX(), 0);
    EXPECT_EQ(graphics.colour(), 15);
    // Drawn without setting a colour or style, so the line shows the defaults. Had the thick width
    // survived, row 11 would be painted too.
    graphics.line(0, 10, 20, 10);
    for (int x = 0; x <= 20; ++x) EXPECT_EQ(pixel(x, 10), 15) << "solid thin line at x " << x;
    EXPECT_EQ(pixel(10, 11), 0);
}

// ---- Colours

struct MaskCase {
    int driver, mode, colour, stored;
};

TEST(GraphicsColours, ColourNumbersAreReducedToTheMode) {
    // Modes with 16 or 4 colours keep the low bits: 1C hex is 28, and its low four bits are 12; 6
    // keeps its low two bits, 2. Two-colour modes instead turn any of the nonzero colours here
    // into 1: masking would make 2 and 14 into 0, and they would vanish.
    const MaskCase cases[] = {
        {driver::vga, 2, 0x1C, 12},  {driver::vga, 2, 15, 15}, {driver::cga, 0, 6, 2},
        {driver::cga, 0, 3, 3},      {driver::cga, 4, 2, 1},   {driver::hercMono, 0, 14, 1},
        {driver::hercMono, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("driver " + std::to_string(c.driver) + " colour " + std::to_string(c.colour));
        Video video;
        Graphics graphics(video);
        int driverNumber = c.driver, modeNumber = c.mode;
        graphics.init(driverNumber, modeNumber, " ");
        graphics.putPixel(3, 4, c.colour);
        EXPECT_EQ(graphics.getPixel(3, 4), c.stored);
        // Fills take their colour by another route than putPixel, so the reduction is checked
        // there as well.
        graphics.setFillStyle(FillStyle::solid, c.colour);
        graphics.bar(10, 10, 12, 12);
        EXPECT_EQ(graphics.getPixel(11, 11), c.stored);
    }
}

TEST_F(GraphicsTest, BackgroundColourSetsPaletteRegisterZeroToThatColoursValue) {
    graphics.setBackgroundColour(1);
    EXPECT_EQ(video.paletteRegister(0), 1);
    graphics.setBackgroundColour(14);
    // The register receives the value held for colour 14, which is 62, and not the number 14
    // itself.
    EXPECT_EQ(video.paletteRegister(0), 62);
    graphics.setPalette(3, 36);
    EXPECT_EQ(video.paletteRegister(3), 36);
    // Colour 3 was just given the value 36, so the background must follow the current palette and
    // not a fixed table.
    graphics.setBackgroundColour(3);
    EXPECT_EQ(video.paletteRegister(0), 36);
    // Register 0 holds 36 at this point. Copying the register of colour 0 onto itself would leave
    // 36, so colour 0 has to be handled apart and give 0.
    graphics.setBackgroundColour(0);
    EXPECT_EQ(video.paletteRegister(0), 0) << "colour 0 keeps its own black";
}

TEST_F(GraphicsTest, DrawingReachesTheHiddenGraphicsPage) {
    graphics.restoreTextMode();
    // Text is on display now, but pixels still go to the framebuffer and can be read back from it.
    graphics.putPixel(7, 7, 5);
    EXPECT_EQ(pixel(7, 7), 5);
    EXPECT_EQ(video.display(), DisplayKind::text);
}

// ---- Lines and shapes

TEST_F(GraphicsTest, LinesIncludeBothEndsInEitherDirection) {
    graphics.setColour(4);
    graphics.line(10, 20, 40, 35);
    EXPECT_EQ(pixel(10, 20), 4);
    EXPECT_EQ(pixel(40, 35), 4);
    EXPECT_EQ(pixel(41, 35), 0);
    graphics.setColour(5);
    graphics.line(40, 35, 10, 20);
    EXPECT_EQ(pixel(10, 20), 5);
    // The exact line passes x 25 at y 27.5, so either neighbouring row is accepted.
    EXPECT_EQ(pixel(25, 27) == 5 || pixel(25, 28) == 5, true) << "the middle is drawn";
    // The second line was drawn over the first in another colour. A single pixel left in colour 4
    // would mean that the direction changes the path.
    EXPECT_TRUE(boxOf(4).empty()) << "the reversed line covers the same pixels";
}

struct StyleCase {
    LineStyle style;
    std::uint16_t pattern;
};

TEST_F(GraphicsTest, LineStylesFollowTheirSixteenPixelPatterns) {
    // Each pattern is read from its highest bit. F8F8 is five pixels on and three off, twice over;
    // CCCC is two on and two off.
    const StyleCase cases[] = {{LineStyle::solid, 0xFFFF},
                               {LineStyle::dotted, 0xCCCC},
                               {LineStyle::center, 0xFC78},
                               {LineStyle::dashed, 0xF8F8}};
    int y = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        graphics.setLineStyle(c.style, normalWidth);
        graphics.line(100, y, 140, y);
        // The pattern starts with the line, not with the screen: x 100 takes bit 15, although 100
        // is no multiple of 16. After 16 pixels it repeats.
        for (int i = 0; i <= 40; ++i)
            EXPECT_EQ(pixel(100 + i, y), (c.pattern & (0x8000 >> (i % 16))) ? 15 : 0)
                << "pixel " << i;
        y += 10;
    }
}

TEST_F(GraphicsTest, ThickLinesAreThreePixelsAcross) {
    graphics.setLineStyle(LineStyle::solid, thickWidth);
    graphics.line(10, 50, 60, 50);
    // The extra width lies evenly, one pixel on either side of the given line, above and below
    // here and left and right for the vertical line that follows.
    for (int y : {49, 50, 51}) EXPECT_EQ(pixel(30, y), 15) << "y " << y;
    EXPECT_EQ(pixel(30, 48), 0);
    EXPECT_EQ(pixel(30, 52), 0);

    graphics.line(100, 10, 100, 60);
    for (int x : {99, 100, 101}) EXPECT_EQ(pixel(x, 30), 15) << "x " << x;
    EXPECT_EQ(pixel(98, 30), 0);
    EXPECT_EQ(pixel(102, 30), 0);
}

TEST_F(GraphicsTest, ThickDashedLineHasGapsAcrossItsWholeWidth) {
    graphics.setLineStyle(LineStyle::dashed, thickWidth);
    graphics.line(200, 100, 200, 150);
    for (int x : {199, 200, 201}) {
        // Counted from the line's start at y 100, the dash pattern has pixels 0 to 4 on, 5 to 7
        // off and 8 on again. The three columns share that count, so the gaps run straight across.
        EXPECT_EQ(pixel(x, 104), 15) << "x " << x;
        EXPECT_EQ(pixel(x, 105), 0) << "x " << x;
        EXPECT_EQ(pixel(x, 108), 15) << "x " << x;
    }
}

TEST_F(GraphicsTest, LineToMovesTheCurrentPointAndLineDoesNot) {
    graphics.moveTo(5, 5);
    graphics.line(50, 50, 60, 50);
    EXPECT_EQ(graphics.currentX(), 5);
    // Starts from 5, 5, the point set by moveTo, since the line call between them left it alone.
    graphics.lineTo(20, 5);
    EXPECT_EQ(graphics.currentX(), 20);
    EXPECT_EQ(graphics.currentY(), 5);
    graphics.lineTo(20, 15);
    EXPECT_EQ(pixel(5, 5), 15);
    EXPECT_EQ(pixel(20, 15), 15);
    // Clearing the screen also takes the current point back to the origin, so a lineTo after it
    // starts from there.
    graphics.clearDevice();
    EXPECT_EQ(graphics.currentX(), 0);
    EXPECT_EQ(pixel(20, 15), 0);
}

TEST_F(GraphicsTest, RectangleIsAnOutlineInTheCurrentColour) {
    graphics.setColour(3);
    graphics.rectangle(10, 10, 30, 20);
    // The four corners, then a point on the top side and one on the left.
    for (auto [x, y] : {std::pair{10, 10}, {30, 10}, {10, 20}, {30, 20}, {20, 10}, {10, 15}})
        EXPECT_EQ(pixel(x, y), 3) << x << "," << y;
    EXPECT_EQ(pixel(20, 15), 0);
    EXPECT_EQ(pixel(31, 20), 0);
}

TEST_F(GraphicsTest, BarFillsItsCornersWithTheFillColourAndNoOutline) {
    graphics.setColour(14);
    graphics.setFillStyle(FillStyle::solid, 2);
    graphics.bar(30, 20, 10, 40);  // corners in either order
    EXPECT_EQ(pixel(10, 20), 2);
    EXPECT_EQ(pixel(30, 40), 2);
    EXPECT_EQ(pixel(20, 30), 2);
    EXPECT_EQ(pixel(31, 30), 0);
    EXPECT_TRUE(boxOf(14).empty());

    // This bar lies inside the one just painted in colour 2, so reading 0 there shows that the
    // empty fill overwrites with the background and does not skip its pixels.
    graphics.setFillStyle(FillStyle::empty, 2);
    graphics.bar(15, 25, 20, 30);
    EXPECT_EQ(pixel(17, 27), 0) << "the empty fill paints the background";
}

TEST_F(GraphicsTest, PatternFillsAreAnchoredAtTheScreenOrigin) {
    graphics.setFillStyle(FillStyle::line, 6);
    // Starts at row 3 on purpose. If the pattern began with the bar, row 3 would be its painted
    // row 0; anchored at the screen, the first multiple of 8 inside the bar is row 8.
    graphics.bar(3, 3, 40, 40);
    EXPECT_EQ(pixel(3, 3), 0);
    EXPECT_EQ(pixel(3, 8), 6) << "row 0 of the pattern lies on screen row 8";
    EXPECT_EQ(pixel(3, 9), 0);
    graphics.setFillStyle(FillStyle::closeDot, 6);
    graphics.bar(100, 0, 107, 7);
    // Column 104 is a multiple of 8 and so holds column 0 of the pattern, although the bar begins
    // at 100.
    EXPECT_EQ(pixel(96 + 8, 0), 6);
    EXPECT_EQ(pixel(96 + 9, 0), 0);
}

TEST_F(GraphicsTest, Bar3dAddsAnOutlineAndADepthUpAndRight) {
    graphics.setColour(15);
    graphics.setFillStyle(FillStyle::solid, 1);
    graphics.bar3d(20, 50, 60, 80, 10, false);
    EXPECT_EQ(pixel(40, 65), 1);
    EXPECT_EQ(pixel(20, 50), 15);
    EXPECT_EQ(pixel(60, 80), 15);
    // With a depth of 10 the edge runs from 60, 50 up to 70, 40, and this is its midpoint.
    EXPECT_EQ(pixel(65, 45), 15) << "the edge from the top right corner";
    EXPECT_EQ(pixel(70, 60), 15) << "the back right edge";
    // The back edge of a top would lie at y 50 - 10 = 40. The last argument decides whether it is
    // drawn.
    EXPECT_EQ(pixel(40, 40), 0) << "no top without asking";

    graphics.bar3d(120, 50, 160, 80, 10, true);
    EXPECT_EQ(pixel(140, 40), 15);
    // Halfway along the edge from the top left corner at 120, 50 to 130, 40, which belongs to the
    // top as well.
    EXPECT_EQ(pixel(125, 45), 15);
}

// ---- Text

TEST_F(GraphicsTest, DefaultFontScalesEachPixelBySize) {
    graphics.setTextStyle(Font::defaultFont, TextDirection::horizontal, 1);
    EXPECT_EQ(graphics.textWidth("AB"), 16);
    EXPECT_EQ(graphics.textHeight("AB"), 8);
    graphics.setTextStyle(Font::defaultFont, TextDirection::horizontal, 3);
    // Two characters of 8 pixels at size 3 give 2 * 8 * 3 = 48.
    EXPECT_EQ(graphics.textWidth("AB"), 48);
    EXPECT_EQ(graphics.textHeight("AB"), 24);

    graphics.setColour(12);
    graphics.outTextXY(100, 50, "\xDB");  // the full block: every pixel of its cell
    Box box = boxOf(12);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 50);
    // The scaled cell is 24 pixels wide and starts at 100, so its last column is 123.
    EXPECT_EQ(box.right, 123);
    EXPECT_EQ(box.bottom, 73);
}

TEST_F(GraphicsTest, SmallFontAtSizeFourFitsANameInATreeBox) {
    graphics.setTextStyle(Font::small, TextDirection::horizontal, 4);
    int height = graphics.textHeight("A");
    EXPECT_GE(height, 9);
    EXPECT_LE(height, 11);
    for (const char* name : {"VIRTANEN ANNA MARIA", "HÄMÄLÄINEN JUHO ÅKE", "KORHONEN MATTI OLAV"}) {
        // Converted first, so that a letter such as Ä counts as one character and not as two UTF-8
        // bytes.
        std::string text = toCp437(name);
        EXPECT_LE(graphics.textWidth(text), 114 - 2) << name;
        // The names have 19 characters each, so they must average at least 5 pixels a character,
        // and less than 6 to stay within 112.
        EXPECT_GE(graphics.textWidth(text), 19 * 5) << name;
    }
    // Widths simply add up, with no spacing or rounding between characters, so a text can be
    // measured in parts.
    EXPECT_EQ(graphics.textWidth("AB"), graphics.textWidth("A") + graphics.textWidth("B"));
}

struct TextBoxCase {
    Font font;
    TextDirection direction;
    int size;
};

TEST_F(GraphicsTest, TextStaysInsideTheBoxItsMeasuresGive) {
    const TextBoxCase cases[] = {
        {Font::defaultFont, TextDirection::horizontal, 1},
        {Font::defaultFont, TextDirection::vertical, 2},
        {Font::small, TextDirection::horizontal, 4},
        {Font::small, TextDirection::vertical, 4},
        {Font::small, TextDirection::horizontal, 10},
    };
    // Has a ring above a capital, a letter that goes below the line and brackets, which test the
    // edges of the measured height.
    std::string text = toCp437("Åke (Jäg)");
    for (const auto& c : cases) {
        SCOPED_TRACE("font " + std::to_string(static_cast<int>(c.font)) + " direction " +
                     std::to_string(static_cast<int>(c.direction)) + " size " +
                     std::to_string(c.size));
        // Removes the previous case's text, which boxOf would otherwise take in.
        graphics.clearDevice();
        graphics.setTextStyle(c.font, c.direction, c.size);
        graphics.outTextXY(40, 20, text);
        // The measures belong to the text, not the screen: textWidth is its length even when it
        // runs upward. For vertical text the two therefore change places below.
        int along = graphics.textWidth(text), across = graphics.textHeight(text);
        bool vertical = c.direction == TextDirection::vertical;
        // No colour was set, so the text has the default 15.
        Box box = boxOf(15);
        ASSERT_FALSE(box.empty());
        EXPECT_GE(box.left, 40);
        EXPECT_GE(box.top, 20);
        // The box's far side is exclusive: a text 16 wide at x 40 may use columns 40 to 55.
        EXPECT_LT(box.right, 40 + (vertical ? across : along));
        EXPECT_LT(box.bottom, 20 + (vertical ? along : across));
        // The text fills most of its length, so the box is not a wrong orientation's.
        int drawnAlong = vertical ? box.bottom - box.top : box.right - box.left;
        EXPECT_GT(drawnAlong, along * 3 / 4);
    }
}

TEST_F(GraphicsTest, VerticalTextReadsUpwardWithTheLetterTopsToTheLeft) {
    graphics.setTextStyle(Font::defaultFont, TextDirection::vertical, 1);
    graphics.outTextXY(50, 20, "T   ");  // 32 pixels long; the T comes first, at the bottom
    Box box = boxOf(15);
    // Four cells of 8 rows fill rows 20 to 51, so the first character has rows 44 to 51. The
    // spaces draw nothing, which leaves the T alone in the box.
    EXPECT_GE(box.top, 20 + 24) << "the first character is at the bottom of the box";
    // The T's bar is one column, at the left, where the top of the letters faces.
    EXPECT_GE(countInColumn(box.left, 15), 5);
    // The foot of the T's stem faces right and is at most two pixels thick. A T turned the other
    // way would have its bar here and fail both checks.
    EXPECT_LE(countInColumn(box.right, 15), 2);
}

}  // namespace
}  // namespace platform
