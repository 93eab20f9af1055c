/*
 * Puts a Video into a BIOS mode, writes bytes to its memory or characters to its teletype, and
 * reads the result back as colour numbers from the frame or as screen colours from rgbOf. The mode
 * is set before anything is written, because it decides the layout of the memory, the size of the
 * frame, the font and the colours. Writes that miss the mode's screen are tested as well and must
 * leave the pixels alone. The last test does the same through a whole Machine, whose line input
 * has to echo on the graphics screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/fonts.h"
#include "platform/graphics_teletype.h"
#include "platform/machine.h"
#include "platform/video.h"

namespace platform {
namespace {

// The colour numbers of a run of pixels of one line, as a string of hex digits.
std::string pixelsOf(const Video& video, int y, int firstX, int count) {
    // The mask with 15 keeps the index inside the sixteen digits. A colour of 200 would show as 8,
    // which is why the tests of the 256-colour modes read the frame directly.
    std::string digits;
    for (int x = firstX; x < firstX + count; ++x)
        digits += "0123456789abcdef"[video.frame().at(x, y) & 15];
    return digits;
}

// Used inside EXPECT_TRUE, so a mismatch is reported without the values of the two colours.
bool sameRgb(Rgb a, Rgb b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST(VideoMemory, PlanarWritesGoToThePlanesOfTheMapMask) {
    Video video;
    video.setBiosMode(18);
    EXPECT_EQ(video.memoryLayout(), MemoryLayout::planar);
    video.setMapMask(1);
    video.writeVideoMemory(Video::graphicsSegment, 80 * 3 + 1, 0xF0);
    video.setMapMask(4);
    video.writeVideoMemory(Video::graphicsSegment, 80 * 3 + 1, 0x3C);
    EXPECT_EQ(pixelsOf(video, 3, 8, 8), "11554400") << "plane 0 from 0xF0, plane 2 from 0x3C";
    // With all four planes open each set bit becomes colour 15. The offset is the last byte of the
    // screen, and 0x81 marks its first and last pixel, 632 and 639.
    video.setMapMask(15);
    video.writeVideoMemory(Video::graphicsSegment, 80 * 479 + 79, 0x81);
    EXPECT_EQ(pixelsOf(video, 479, 632, 8), "f000000f");

    // Past the last line, into the CGA segment, or in another write mode: nothing changes.
    video.writeVideoMemory(Video::graphicsSegment, 80 * 480, 0xFF);
    video.writeVideoMemory(Video::cgaSegment, 0, 0xFF);
    video.setWriteMode(2);
    video.writeVideoMemory(Video::graphicsSegment, 0, 0xFF);
    EXPECT_EQ(pixelsOf(video, 0, 0, 8), "00000000");
    // The same write is repeated in mode 0 and now shows, which proves that the write mode held it
    // back before, not a wrong address or map mask.
    video.setWriteMode(0);
    video.writeVideoMemory(Video::graphicsSegment, 0, 0xFF);
    EXPECT_EQ(pixelsOf(video, 0, 0, 8), "ffffffff");
}

TEST(VideoMemory, TheTwoHundredLineModesInterleaveTheirLinesAtB800) {
    struct Case {
        int mode;
        std::size_t offset;
        std::uint8_t value;
        int y, x;
        const char* pixels;
    };
    const Case cases[] = {
        {6, 0, 0xA5, 0, 0, "10100101"},
        {6, 0x2000, 0x80, 1, 0, "10000000"},
        {6, 0x2000 + 80 * 99 + 79, 0x01, 199, 632, "00000001"},
        {4, 80 + 2, 0x1B, 2, 8, "0123"},
        {4, 0x2000 + 80 * 2, 0xE4, 5, 0, "3210"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " offset " + std::to_string(c.offset));
        Video video;
        video.setBiosMode(c.mode);
        EXPECT_EQ(video.memoryLayout(), MemoryLayout::cgaInterleaved);
        video.writeVideoMemory(Video::cgaSegment, c.offset, c.value);
        EXPECT_EQ(pixelsOf(video, c.y, c.x, static_cast<int>(std::string(c.pixels).size())),
                  c.pixels);
    }
    Video video;
    video.setBiosMode(6);
    // The first offset lies past both halves, the second in the spare bytes after the last odd
    // line, and the third write goes to a segment that this mode does not show.
    video.writeVideoMemory(Video::cgaSegment, 0x4000, 0xFF);
    video.writeVideoMemory(Video::cgaSegment, 0x2000 + 80 * 100, 0xFF);
    video.writeVideoMemory(Video::graphicsSegment, 0, 0xFF);
    for (std::uint8_t pixel : video.frame().pixels) ASSERT_EQ(pixel, 0);
}

TEST(VideoMemory, TheTwoHundredAndFiftySixColourModeHoldsOneByteAPixel) {
    Video video;
    video.setBiosMode(19);
    video.writeVideoMemory(Video::graphicsSegment, 320 * 7 + 319, 200);
    EXPECT_EQ(video.frame().at(319, 7), 200);
    // 320 * 200 is 64000, the first offset past the screen. The read below is one line under the
    // picture as well and is expected to give 0.
    video.writeVideoMemory(Video::graphicsSegment, 64000, 1);
    EXPECT_EQ(video.frame().at(0, 200), 0);
}

// The VESA mode of 640 x 480 in 256 colours is written through a window of 64 kB at A000h that
// the BIOS's window function moves; bytes past the window change nothing.
TEST(VideoMemory, TheVesaModeIsWrittenThroughItsMovableWindow) {
    Video video;
    ASSERT_TRUE(video.setBiosMode(Video::vesa640x480x256));
    EXPECT_EQ(video.biosMode(), 0x101);
    EXPECT_EQ(video.frame().width, 640);
    EXPECT_EQ(video.frame().height, 480);
    EXPECT_EQ(video.frame().colours, 256);
    video.writeVideoMemory(Video::graphicsSegment, 5, 7);
    EXPECT_EQ(video.frame().at(5, 0), 7);
    video.setVesaWindow(4);  // bytes 262,144 on: line 409, pixel 384
    video.writeVideoMemory(Video::graphicsSegment, 0, 200);
    EXPECT_EQ(video.frame().at(384, 409), 200);
    // This is the first byte past the 64 kB window. The value 9 is kept for the two writes that
    // must have no effect, so the loop over the frame finds it wherever either of them might land,
    // also if the offset wrapped round to the window's start.
    video.writeVideoMemory(Video::graphicsSegment, 0x10000, 9);
    video.setVesaWindow(5);  // past the screen's 300 kB
    video.writeVideoMemory(Video::graphicsSegment, 0, 9);
    for (std::uint8_t pixel : video.frame().pixels) EXPECT_NE(pixel, 9);
    const std::uint8_t violet[] = {63, 0, 63};
    video.setColourRegisters(200, violet);
    EXPECT_EQ(video.rgbOf(200).red, 255);
    EXPECT_EQ(video.rgbOf(200).green, 0);
    EXPECT_EQ(video.rgbOf(200).blue, 255);
    // The window still stands at 5 from above. Offset 63,999 is 320 * 199 + 319, so it must reach
    // the last pixel with nothing added to it.
    ASSERT_TRUE(video.setBiosMode(19));
    video.writeVideoMemory(Video::graphicsSegment, 63'999, 3);
    EXPECT_EQ(video.frame().at(319, 199), 3) << "the window does not move the 320 x 200 mode";
}

TEST(VideoColours, FewColourModesShowTheirPixelsThroughTheFirstPaletteRegisters) {
    Video video;
    video.setBiosMode(4);
    const Rgb cyan{0, 170, 170}, magenta{170, 0, 170}, grey{170, 170, 170};
    EXPECT_TRUE(sameRgb(video.rgbOf(1), cyan));
    EXPECT_TRUE(sameRgb(video.rgbOf(2), magenta));
    EXPECT_TRUE(sameRgb(video.rgbOf(3), grey));
    // Only the register changes, not the frame: pixels numbered 2 turn from magenta to red.
    // Setting mode 6 afterwards starts from that mode's own colours.
    video.setPaletteRegister(2, 4);
    EXPECT_TRUE(sameRgb(video.rgbOf(2), Rgb{170, 0, 0}));

    video.setBiosMode(6);
    EXPECT_TRUE(sameRgb(video.rgbOf(1), Rgb{255, 255, 255}));
    video.setPaletteRegister(1, 2);
    EXPECT_TRUE(sameRgb(video.rgbOf(1), Rgb{0, 170, 0}));
}

TEST(VideoColours, TheTwoHundredAndFiftySixColourModeStartsWithTheBiosColours) {
    Video video;
    video.setBiosMode(19);
    EXPECT_TRUE(sameRgb(video.rgbOf(14), Rgb{255, 255, 85})) << "yellow";
    EXPECT_TRUE(sameRgb(video.rgbOf(31), Rgb{255, 255, 255})) << "the last grey";
    EXPECT_TRUE(sameRgb(video.rgbOf(32), Rgb{0, 0, 255})) << "the hues start at blue";
    EXPECT_TRUE(sameRgb(video.rgbOf(40), Rgb{255, 0, 0})) << "red, two turns on";
    EXPECT_TRUE(sameRgb(video.rgbOf(255), Rgb{}));
    // Register values run from 0 to 63 and are stretched to 0 to 255. 32 * 255 / 63 is 129.5, cut
    // to 129; shifting left and repeating the top bits would give 130 and fail.
    const std::uint8_t loaded[] = {63, 0, 32};
    video.setColourRegisters(255, loaded);
    EXPECT_TRUE(sameRgb(video.rgbOf(255), Rgb{255, 0, 129}));
}

TEST(GraphicsTeletype, PaintsWholeCellsInTheFontOfTheModeAndMovesTheCursor) {
    struct Case {
        int mode, height;
    };
    for (Case c : {Case{18, 16}, Case{16, 14}, Case{19, 8}, Case{6, 8}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        Video video;
        video.setBiosMode(c.mode);
        EXPECT_EQ(graphicsCharacterHeight(video.frame()), c.height);
        // A stray pixel inside the first cell. The loop below finds it unless the teletype paints
        // the cell's background as well as its ink.
        video.frame().set(1, 1, 3);
        video.setCursorPosition(0, 0);
        video.teletype('H', 10);
        video.teletype(' ', 10);
        EXPECT_EQ(video.graphicsCursor().column, 2);
        const int firstGlyphRow = c.height == 14 ? 1 : 0;
        const auto glyph = c.height == 8 ? std::span<const std::uint8_t>(glyph8x8('H'))
                                         : std::span<const std::uint8_t>(glyph8x16('H'));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < 8; ++x) {
                bool ink = glyph[firstGlyphRow + y] & (0x80 >> x);
                // Colour 10 does not fit the single bit of a mode 6 pixel, so the expected number
                // is asked from storedColour.
                ASSERT_EQ(video.frame().at(x, y), ink ? video.storedColour(10) : 0)
                    << x << "," << y;
                ASSERT_EQ(video.frame().at(8 + x, y), 0);
            }
    }
}

TEST(GraphicsTeletype, WrapsAtTheLastColumnAndScrollsAtTheLastRow) {
    Video video;
    video.setBiosMode(19);
    video.setCursorPosition(39, 24);
    video.frame().set(0, 8, 9);
    video.teletype('A', 15);
    EXPECT_EQ(video.graphicsCursor().column, 0);
    EXPECT_EQ(video.graphicsCursor().row, 24);
    EXPECT_EQ(video.frame().at(0, 0), 9) << "the screen moved up one row of characters";
    video.teletype('\r', 15);
    video.teletype('\n', 15);
    video.teletype('\b', 15);
    EXPECT_EQ(video.graphicsCursor().column, 0);
    EXPECT_EQ(video.graphicsCursor().row, 24);
}

TEST(GraphicsTeletype, LineInputOnAGraphicsScreenEchoesThere) {
    Machine pc;
    pc.video().setBiosMode(18);
    pc.console().textColor(12);
    // These are a, b, backspace, c and Enter, so the b is taken back and c takes its place. They
    // are queued before readLine, which then finds a whole line waiting.
    for (int c : {97, 98, 8, 99, 13}) pc.keyboard().push({static_cast<std::uint8_t>(c), 0});
    pc.video().setCursorPosition(0, 0);
    EXPECT_EQ(pc.readLine(40), "ac");
    EXPECT_EQ(pc.video().graphicsCursor().row, 1);
    // Pixels 0 to 23 are the first three cells of the row. The a and the c stand in the first two,
    // where it is enough that some ink has the console's text colour 12, and the third has to be
    // black.
    int inked = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) inked += pc.video().frame().at(x, y) == 12;
    EXPECT_GT(inked, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 24; ++x)
            ASSERT_EQ(pc.video().frame().at(x, y), 0) << "the character taken back is blanked";
    EXPECT_EQ(pc.console().rowText(1).substr(0, 3), "   ") << "the text screen is untouched";
}

}  // namespace
}  // namespace platform
