/*
 * Holds the state of the display and turns colour numbers into visible colours. A BIOS mode number
 * is mapped to a geometry, and setGraphicsMode then sizes the framebuffer, picks the memory
 * layout, resets the write state and loads the palette. Colours are looked up in two steps,
 * palette register and then colour register, except in 256-colour graphics, where the pixel picks
 * the colour register directly. Cursor and teletype calls go to the text console or to the
 * graphics screen, depending on display_.
 */
#include "platform/video.h"

#include <algorithm>

#include "platform/graphics_teletype.h"

namespace platform {
namespace {

// Indexed by colour number, with the overscan last. Entry 6 is 20 rather than 6, which gives brown
// (170, 85, 0) in place of a dark yellow (170, 170, 0).
constexpr std::array<std::uint8_t, 17> defaultPalette = {0,  1,  2,  3,  4,  5,  20, 7, 56,
                                                         57, 58, 59, 60, 61, 62, 63, 0};

// The 64 colours of a 6-bit palette value: bits 0..2 blue, green, red at two thirds, bits 3..5
// the same at one third.
Rgb egaColour(int value) {
    // The two bits form a level 0 to 3, and 85 a step spreads that over 0 to 255. Value 56 has
    // just the three low-weight bits set and so gives the grey (85, 85, 85).
    auto component = [&](int high, int low) {
        int level = ((value >> high) & 1) * 2 + ((value >> low) & 1);
        return static_cast<std::uint8_t>(level * 85);
    };
    return {component(2, 5), component(1, 4), component(0, 3)};
}

std::uint8_t eightBits(int sixBits) {
    // Scales so that 63 reaches 255 exactly; 32 gives 129. Bits above the sixth are dropped.
    return static_cast<std::uint8_t>((sixBits & 63) * 255 / 63);
}

// The colour registers the BIOS loads for the 256-colour mode: the 16 text colours, 16 greys,
// then 24 hues going round from blue through red, yellow, green and cyan at three saturations
// in each of three brightnesses, and 8 blacks.
void loadDefault256(std::array<Rgb, 256>& dac) {
    for (int i = 0; i < 16; ++i) dac[i] = egaColour(defaultPalette[i]);
    constexpr std::array<int, 16> greys = {0,  5,  8,  11, 14, 17, 20, 24,
                                           28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i)
        dac[16 + i] = {eightBits(greys[i]), eightBits(greys[i]), eightBits(greys[i])};
    // Each row: the five levels of one component from its lowest to its highest.
    constexpr int levels[9][5] = {
        {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
        {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
        {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16},
    };
    // Nine rows of 24 hues fill registers 32 to 247, which leaves 248 to 255 for the blacks.
    int next = 32;
    for (const auto& level : levels) {
        for (int hue = 0; hue < 24; ++hue) {
            // Six turns of four steps: one component rises or falls while the others hold.
            int step = hue % 4, turn = hue / 4;
            // rgb holds indexes into the level row, not intensities. Hue 5 is turn 1, step 1: it
            // starts at {4, 0, 4} and blue drops by one to {4, 0, 3}, which in the first row reads
            // 63, 0, 47. Each turn stops one step short of the next turn's start, so no hue comes
            // twice.
            std::array<int, 3> rgb{};
            constexpr int start[6][3] = {{0, 0, 4}, {4, 0, 4}, {4, 0, 0},
                                         {4, 4, 0}, {0, 4, 0}, {0, 4, 4}};
            constexpr int moving[6] = {0, 2, 1, 0, 2, 1};
            constexpr int direction[6] = {1, -1, 1, -1, 1, -1};
            for (int c = 0; c < 3; ++c) rgb[c] = start[turn][c];
            rgb[moving[turn]] += direction[turn] * step;
            dac[next++] = {eightBits(level[rgb[0]]), eightBits(level[rgb[1]]),
                           eightBits(level[rgb[2]])};
        }
    }
    for (; next < 256; ++next) dac[next] = {};
}

MemoryLayout layoutOf(int width, int height, int colours) {
    if (colours == 256) return MemoryLayout::linear;
    // This has to be tested before the planar case, because 640 x 200 in 2 colours meets both
    // conditions. With 16 colours the same geometry falls through to planar.
    if (height == 200 && colours <= 4) return MemoryLayout::cgaInterleaved;
    if (width == 640 && colours <= 16) return MemoryLayout::planar;
    return MemoryLayout::none;
}

}  // namespace

Video::Video() {
    resetPalette();
}

const std::array<std::uint8_t, 17>& Video::defaultPaletteRegisters() {
    return defaultPalette;
}

Rgb Video::defaultTextColour(int colour) {
    return egaColour(defaultPalette[colour & 15]);
}

void Video::resetPalette() {
    palette_ = defaultPalette;
    // Register i holds the colour of 6-bit value i, so a palette register's value serves directly
    // as an index into dac_.
    for (int i = 0; i < 64; ++i) dac_[i] = egaColour(i);
    std::fill(dac_.begin() + 64, dac_.end(), Rgb{});
    ++changes_;
}

bool Video::setBiosMode(int mode) {
    switch (mode) {
        case textMode:
            // setTextMode records the mode number itself, hence the early return.
            setTextMode(25);
            return true;
        case 4:
            setGraphicsMode(320, 200, 4);
            break;
        case 6:
            setGraphicsMode(640, 200, 2);
            break;
        case 14:
            setGraphicsMode(640, 200, 16);
            break;
        case 15:
            setGraphicsMode(640, 350, 2);
            break;
        case 16:
            setGraphicsMode(640, 350, 16);
            break;
        case 17:
            setGraphicsMode(640, 480, 2);
            break;
        case 18:
            setGraphicsMode(640, 480, 16);
            break;
        case 19:
            setGraphicsMode(320, 200, 256);
            break;
        case vesa640x480x256:
            setGraphicsMode(640, 480, 256);
            break;
        default:
            return false;
    }
    // Has to follow setGraphicsMode, which sets biosMode_ to -1. An unknown number has already
    // returned with nothing changed.
    biosMode_ = mode;
    return true;
}

// The framebuffer keeps its size and pixels, so drawing can go on behind the text screen.
void Video::setTextMode(int rows) {
    text_.setRows(rows);
    display_ = DisplayKind::text;
    biosMode_ = textMode;
    layout_ = MemoryLayout::none;
    mapMask_ = 15;
    writeMode_ = 0;
    resetPalette();
}

void Video::setGraphicsMode(int width, int height, int colours) {
    frame_.width = width;
    frame_.height = height;
    frame_.colours = colours;
    frame_.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    display_ = DisplayKind::graphics;
    biosMode_ = -1;
    layout_ = layoutOf(width, height, colours);
    mapMask_ = 15;
    writeMode_ = 0;
    vesaBank_ = 0;
    graphicsCursor_ = {};
    // The defaults go in first and the branches below replace part of them; run later, this would
    // undo those colours. The 16-colour modes keep the defaults as they are.
    resetPalette();
    // The CGA modes show colours 1 to 3 in cyan, magenta and light grey, and 1 of the two-colour
    // modes in white.
    if (colours == 4) {
        palette_[1] = 3, palette_[2] = 5, palette_[3] = 7;
    } else if (colours == 2) {
        palette_[1] = 63;
    } else if (colours == 256) {
        loadDefault256(dac_);
    }
}

void Video::setPaletteRegister(int index, std::uint8_t value) {
    if (index < 0 || index > 16) return;
    palette_[index] = value & 63;
    ++changes_;
}

void Video::setAllPaletteRegisters(const std::array<std::uint8_t, 17>& values) {
    for (int i = 0; i < 17; ++i) palette_[i] = values[i] & 63;
    ++changes_;
}

void Video::setColourRegisters(int first, std::span<const std::uint8_t> rgb) {
    // Only whole triples are used, and the loop stops after register 255: nine bytes from register
    // 254 on set just two registers.
    for (std::size_t i = 0; i + 2 < rgb.size() && first + i / 3 < 256; i += 3)
        dac_[first + i / 3] = {eightBits(rgb[i]), eightBits(rgb[i + 1]), eightBits(rgb[i + 2])};
    ++changes_;
}

Rgb Video::rgbOf(std::uint8_t colour) const {
    // The framebuffer's colour count matters only while graphics are shown, since text mode leaves
    // the count of an earlier graphics mode in place. The mask below works because the counts 2
    // and 4 are powers of two.
    if (display_ == DisplayKind::graphics) {
        if (frame_.colours == 256) return dac_[colour];
        if (frame_.colours < 16) return dac_[palette_[colour & (frame_.colours - 1)]];
    }
    return dac_[palette_[colour & 15]];
}

std::uint8_t Video::storedColour(int colour) const {
    switch (frame_.colours) {
        case 2:
            // Taking the low bit would turn even colours such as 2 into background.
            return colour != 0 ? 1 : 0;
        case 4:
            return static_cast<std::uint8_t>(colour & 3);
        case 16:
            return static_cast<std::uint8_t>(colour & 15);
        default:
            return static_cast<std::uint8_t>(colour);
    }
}

void Video::setCursorPosition(int column, int row) {
    if (display_ == DisplayKind::text) {
        // BIOS cells count from 0 and the console from 1. The console ignores a place off the
        // screen, while the graphics cursor below is stored unchecked.
        text_.gotoXY(column + 1, row + 1);
        return;
    }
    graphicsCursor_ = {column, row};
}

void Video::teletype(std::uint8_t character, std::uint8_t colour) {
    if (display_ == DisplayKind::text) {
        text_.teletype(character);
        return;
    }
    graphicsTeletype(*this, character, colour);
}

}  // namespace platform
