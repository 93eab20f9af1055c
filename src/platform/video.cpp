#include "platform/video.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 17> defaultPalette = {0,  1,  2,  3,  4,  5,  20, 7, 56,
                                                         57, 58, 59, 60, 61, 62, 63, 0};

// The 64 colours of a 6-bit palette value: bits 0..2 blue, green, red at two thirds, bits 3..5
// the same at one third.
Rgb egaColour(int value) {
    auto component = [&](int high, int low) {
        int level = ((value >> high) & 1) * 2 + ((value >> low) & 1);
        return static_cast<std::uint8_t>(level * 85);
    };
    return {component(2, 5), component(1, 4), component(0, 3)};
}

// Colours that the 4-colour modes' default palette shows for colour numbers 1 to 3.
constexpr std::array<std::uint8_t, 4> cgaColours = {0, 3, 5, 7};

}  // namespace

Video::Video() {
    resetPalette();
}

void Video::resetPalette() {
    palette_ = defaultPalette;
    for (int i = 0; i < 64; ++i) dac_[i] = egaColour(i);
    for (int i = 64; i < 256; ++i) {
        auto level = static_cast<std::uint8_t>((i - 64) * 255 / 191);
        dac_[i] = {level, level, level};
    }
    ++changes_;
}

bool Video::setBiosMode(int mode) {
    switch (mode) {
        case textMode:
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
            // The 256-colour mode starts with the 16 text colours in its first registers.
            for (int i = 0; i < 16; ++i) dac_[i] = egaColour(defaultPalette[i]);
            break;
        default:
            return false;
    }
    biosMode_ = mode;
    return true;
}

void Video::setTextMode(int rows) {
    text_.setRows(rows);
    display_ = DisplayKind::text;
    biosMode_ = textMode;
    mapMask_ = 15;
    resetPalette();
}

void Video::setGraphicsMode(int width, int height, int colours) {
    frame_.width = width;
    frame_.height = height;
    frame_.colours = colours;
    frame_.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    display_ = DisplayKind::graphics;
    biosMode_ = -1;
    mapMask_ = 15;
    resetPalette();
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
    for (std::size_t i = 0; i + 2 < rgb.size() && first + i / 3 < 256; i += 3) {
        auto scale = [](std::uint8_t v) { return static_cast<std::uint8_t>((v & 63) * 255 / 63); };
        dac_[first + i / 3] = {scale(rgb[i]), scale(rgb[i + 1]), scale(rgb[i + 2])};
    }
    ++changes_;
}

Rgb Video::rgbOf(std::uint8_t colour) const {
    if (display_ == DisplayKind::graphics) {
        if (frame_.colours == 256) return dac_[colour];
        if (frame_.colours == 2) return dac_[palette_[colour & 1 ? 15 : 0]];
        if (frame_.colours == 4) return dac_[palette_[colour & 3 ? cgaColours[colour & 3] : 0]];
    }
    return dac_[palette_[colour & 15]];
}

void Video::writeVideoMemory(std::size_t offset, std::uint8_t value) {
    if (display_ != DisplayKind::graphics) return;
    if (frame_.colours == 256) {
        if (offset < frame_.pixels.size()) frame_.pixels[offset] = value;
        ++changes_;
        return;
    }
    std::size_t bytesPerLine = static_cast<std::size_t>(frame_.width) / 8;
    int y = static_cast<int>(offset / bytesPerLine);
    int x0 = static_cast<int>(offset % bytesPerLine) * 8;
    for (int bit = 0; bit < 8; ++bit) {
        int x = x0 + bit;
        if (!frame_.contains(x, y)) continue;
        std::uint8_t pixel = frame_.at(x, y);
        bool on = (value >> (7 - bit)) & 1;
        for (int plane = 0; plane < 4; ++plane) {
            if (!(mapMask_ & (1 << plane))) continue;
            pixel = on ? (pixel | (1 << plane)) : (pixel & ~(1 << plane));
        }
        frame_.set(x, y, pixel);
    }
    ++changes_;
}

}  // namespace platform
