// The fast paths of the drawing primitives give exactly the pixels of the plain per-pixel
// definitions they replace.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/drawing_styles.h"
#include "platform/fonts.h"
#include "platform/raster.h"
#include "platform/text_raster.h"

namespace platform {
namespace {

// A small frame of 160 x 120 pixels, all colour 0, so that shapes can easily be made to cross its
// edges.
Framebuffer blankFrame() {
    return Framebuffer{160, 120, 16, std::vector<std::uint8_t>(160 * 120)};
}

// A line along a row or a column: every pixel within `half` of it whose distance from the
// start has its pattern bit set.
Framebuffer referenceAxisLine(int x1, int y1, int x2, int y2, std::uint16_t pattern, int half) {
    Framebuffer frame = blankFrame();
    const bool horizontal = y1 == y2;
    const int start = horizontal ? x1 : y1, end = horizontal ? x2 : y2;
    for (int along = std::min(start, end); along <= std::max(start, end); ++along) {
        // The distance counts from the line's first point, not from its lower end. Drawn from 90
        // to 10, pixel 90 uses bit 0x8000 and pixel 89 uses 0x4000; the pattern repeats after 16
        // pixels.
        if (!(pattern & (0x8000 >> (std::abs(along - start) & 15)))) continue;
        // A `half` of 0 gives one row or column, and 1 gives three. Points off the frame are
        // passed on as they are, so this depends on set() ignoring them.
        for (int across = -half; across <= half; ++across)
            horizontal ? frame.set(along, y1 + across, 9) : frame.set(x1 + across, along, 9);
    }
    return frame;
}

TEST(RasterFastPaths, LinesAlongARowOrAColumnKeepTheirPatternsAndClip) {
    struct Line {
        int x1, y1, x2, y2;
    };
    // Besides plain lines in both directions there are lines crossing one or both edges, a single
    // point, and lines wholly outside. Row -1 and the last row and column matter for thick lines,
    // whose width lies partly on the frame and partly off it.
    const Line lines[] = {{10, 20, 90, 20},    {90, 20, 10, 20},   {-37, 0, 200, 0},
                          {150, 119, -5, 119}, {30, 5, 30, 100},   {30, 130, 30, -20},
                          {159, -3, 159, 40},  {0, 60, 0, 60},     {162, 50, 161, 50},
                          {-9, 50, -2, 50},    {20, 121, 20, 140}, {40, -1, 90, -1}};
    for (const Line& line : lines) {
        for (LineStyle style :
             {LineStyle::solid, LineStyle::dotted, LineStyle::center, LineStyle::dashed}) {
            for (int thickness : {normalWidth, thickWidth}) {
                SCOPED_TRACE(testing::Message()
                             << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2
                             << " style " << static_cast<int>(style) << " width " << thickness);
                Framebuffer frame = blankFrame();
                drawLine(frame, line.x1, line.y1, line.x2, line.y2, linePattern(style), thickness,
                         9);
                EXPECT_EQ(frame.pixels, referenceAxisLine(line.x1, line.y1, line.x2, line.y2,
                                                          linePattern(style), thickness / 2)
                                            .pixels);
            }
        }
    }
}

// The pattern is tied to screen coordinates and not to the rectangle's corner, so neighbouring
// fills join without a seam. At x 13 the bit is 0x80 >> 5, or 0x04, wherever the rectangle begins.
TEST(RasterFastPaths, FilledRectanglesFollowTheirPatternAnchoredAtTheOrigin) {
    for (int style = 0; style <= static_cast<int>(FillStyle::closeDot); ++style) {
        SCOPED_TRACE(style);
        const FillPattern& pattern = fillPattern(static_cast<FillStyle>(style));
        Framebuffer frame = blankFrame(), expected = blankFrame();
        // Colour 3 is neither the fill colour nor 0, so the test can tell that clear pattern bits
        // are painted with 0 and not left alone.
        std::fill(frame.pixels.begin(), frame.pixels.end(), 3);
        expected.pixels = frame.pixels;
        // The corners come in reversed order and partly off the frame: x runs from 13 to 170 and
        // is cut at 159, y runs from -4 to 37 and is cut at 0.
        fillRectangle(frame, 170, -4, 13, 37, pattern, 12);
        for (int y = 0; y <= 37; ++y)
            for (int x = 13; x < 160; ++x)
                expected.set(x, y, (pattern[y & 7] & (0x80 >> (x & 7))) ? 12 : 0);
        EXPECT_EQ(frame.pixels, expected.pixels);
    }
}

// The characters' strokes walked and drawn one line after the other, as text was drawn before
// the strokes were kept as pixels.
Framebuffer strokesWalked(int x, int y, std::string_view text, int size, bool vertical) {
    Framebuffer frame = blankFrame();
    TextLook look{Font::small, vertical ? TextDirection::vertical : TextDirection::horizontal,
                  size};
    // Vertical text runs upward, so the whole length is needed first to find the bottom, where it
    // starts.
    const int length = textAdvance(look, text);
    int origin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto character = static_cast<std::uint8_t>(text[i]);
        int previousX = 0, previousY = 0;
        for (const StrokePoint& point : strokeGlyph(character).points) {
            // `u` runs along the text and `v` across it. Vertical text swaps them and counts `u`
            // upward: with a length of 20, u 0 lies at y + 19 and u 19 at y.
            int u = origin + strokeUnitsToPixels(point.x, size);
            int v = strokeUnitsToPixels(point.y, size);
            int screenX = vertical ? x + v : x + u;
            int screenY = vertical ? y + length - 1 - u : y + v;
            // A point with the pen up only moves the start of the next stroke.
            if (point.penDown)
                drawLine(frame, previousX, previousY, screenX, screenY, 0xFFFF, 1, 5);
            previousX = screenX;
            previousY = screenY;
        }
        origin += textAdvance(look, text.substr(i, 1));
    }
    return frame;
}

TEST(RasterFastPaths, StampedCharactersAreTheirStrokes) {
    // One set of stamps serves every size, direction and character, so pixels kept for one and
    // wrongly used for another would show as a difference.
    StrokeStamps stamps;
    for (int size = 1; size <= 10; ++size) {
        for (bool vertical : {false, true}) {
            // An int and not a byte, which could never reach 256 and end the loop.
            for (int character = 0; character < 256; ++character) {
                SCOPED_TRACE(testing::Message() << "character " << character << " size " << size
                                                << (vertical ? " vertical" : " horizontal"));
                // Near an edge, so a character may also run off the screen.
                const std::string text = {'A', static_cast<char>(character), 'g'};
                // The A in front and the g behind make a wrong advance visible, not just a wrong
                // shape.
                Framebuffer frame = blankFrame();
                TextLook look{Font::small,
                              vertical ? TextDirection::vertical : TextDirection::horizontal, size};
                drawText(frame, 130, 95, text, look, 5, stamps);
                // Stops at the first difference; there are 5120 combinations that could otherwise
                // each report one.
                ASSERT_EQ(frame.pixels, strokesWalked(130, 95, text, size, vertical).pixels);
            }
        }
    }
}

}  // namespace
}  // namespace platform
