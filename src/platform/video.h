#pragma once
// The video adapter: which screen is shown (the text console or a graphics mode), the graphics
// framebuffer of colour numbers, the palette registers and the colour registers (DAC), and the
// planar video memory writes of the 16-colour modes.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/text_console.h"

namespace platform {

enum class DisplayKind { text, graphics };

struct Framebuffer {
    int width = 640, height = 480, colours = 16;
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(640 * 480);

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t at(int x, int y) const { return contains(x, y) ? pixels[y * width + x] : 0; }
    void set(int x, int y, std::uint8_t colour) {
        if (contains(x, y)) pixels[y * width + x] = colour;
    }
};

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
};

class Video {
  public:
    static constexpr int textMode = 3;

    Video();

    // Video BIOS mode set: 3 (80 x 25 colour text), 4 (320 x 200, 4 colours), 6 (640 x 200,
    // 2 colours), 14 (640 x 200, 16), 15 (640 x 350 mono), 16 (640 x 350, 16), 17 (640 x 480,
    // 2), 18 (640 x 480, 16), 19 (320 x 200, 256). Resets the palette; false for other numbers.
    bool setBiosMode(int mode);
    // Colour text with the 8-line font (rows 43 or 50) or the 16-line font (25).
    void setTextMode(int rows);
    // A graphics mode by its geometry, for adapters whose modes have no BIOS number here.
    void setGraphicsMode(int width, int height, int colours);

    DisplayKind display() const { return display_; }
    int biosMode() const { return biosMode_; }
    TextConsole& text() { return text_; }
    const TextConsole& text() const { return text_; }
    Framebuffer& frame() { return frame_; }
    const Framebuffer& frame() const { return frame_; }

    void setPaletteRegister(int index, std::uint8_t value);  // 0..15, 16 = overscan
    std::uint8_t paletteRegister(int index) const {
        return palette_[index < 0 || index > 16 ? 0 : index];
    }
    void setAllPaletteRegisters(const std::array<std::uint8_t, 17>& values);
    // Colour registers from `first` on, three 6-bit components (red, green, blue) each.
    void setColourRegisters(int first, std::span<const std::uint8_t> rgb);

    // The colour a person sees for a colour number of the current screen (text attribute
    // nibble or framebuffer pixel).
    Rgb rgbOf(std::uint8_t colour) const;

    // Planar writes of the 16-colour BIOS modes: the sequencer's map mask selects the planes a
    // byte written at A000:offset goes to (write mode 0). Mode 19 writes one pixel a byte.
    void setMapMask(std::uint8_t planes) { mapMask_ = planes & 15; }
    void writeVideoMemory(std::size_t offset, std::uint8_t value);

    // Grows with every change that alters what is shown.
    std::uint64_t changeCount() const { return changes_ + text_.changeCount(); }
    void noteChange() { ++changes_; }

  private:
    void resetPalette();

    TextConsole text_;
    Framebuffer frame_;
    DisplayKind display_ = DisplayKind::text;
    int biosMode_ = textMode;
    std::array<std::uint8_t, 17> palette_{};
    std::array<Rgb, 256> dac_{};
    std::uint8_t mapMask_ = 15;
    std::uint64_t changes_ = 0;
};

}  // namespace platform
