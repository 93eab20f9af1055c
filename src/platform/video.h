#pragma once
// The video adapter: which screen is shown (the text console or a graphics mode), the graphics
// framebuffer of colour numbers, the palette registers and the colour registers (DAC), the
// video memory of the graphics modes as the adapters laid it out, and the BIOS cursor and
// teletype output on a graphics screen.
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

// How a graphics mode's pixels lie in video memory.
enum class MemoryLayout {
    none,            // no direct access (the modes of the Hercules, AT&T and 3270 adapters)
    planar,          // A000h: 80 bytes a line in each of four planes, bit 7 leftmost
    linear,          // A000h: one byte a pixel (the 256-colour mode)
    cgaInterleaved,  // B800h: even lines from 0, odd lines from 2000h, 80 bytes a line of 8
                     // pixels (2 colours) or 4 pixels of 2 bits (4 colours), leftmost highest
};

// The BIOS cursor of a graphics screen, in character cells from (0, 0) at the top left.
struct CellPosition {
    int column = 0, row = 0;
};

class Video {
  public:
    static constexpr int textMode = 3;
    static constexpr std::uint16_t graphicsSegment = 0xA000, cgaSegment = 0xB800;

    Video();

    // The VESA BIOS mode of 640 x 480 in 256 colours, set through the same call.
    static constexpr int vesa640x480x256 = 0x101;
    static constexpr std::size_t vesaWindowBytes = 0x10000;

    // Video BIOS mode set: 3 (80 x 25 colour text), 4 (320 x 200, 4 colours), 6 (640 x 200,
    // 2 colours), 14 (640 x 200, 16), 15 (640 x 350 mono), 16 (640 x 350, 16), 17 (640 x 480,
    // 2), 18 (640 x 480, 16), 19 (320 x 200, 256) and the VESA mode 101h (640 x 480, 256).
    // Resets the palette; false for other numbers.
    bool setBiosMode(int mode);
    // The VESA BIOS's window function: which 64 kB of a 256-colour screen larger than that the
    // bytes written at A000h go to (one byte a pixel, line after line).
    void setVesaWindow(int bank) { vesaBank_ = bank < 0 ? 0 : bank; }
    // Colour text with the 8-line font (rows 43 or 50) or the 16-line font (25).
    void setTextMode(int rows);
    // A graphics mode by its geometry, for adapters whose modes have no BIOS number here.
    void setGraphicsMode(int width, int height, int colours);

    DisplayKind display() const { return display_; }
    int biosMode() const { return biosMode_; }
    MemoryLayout memoryLayout() const { return layout_; }
    TextConsole& text() { return text_; }
    const TextConsole& text() const { return text_; }
    Framebuffer& frame() { return frame_; }
    const Framebuffer& frame() const { return frame_; }

    // The values the palette registers get at a mode set of the text and 16-colour modes.
    static const std::array<std::uint8_t, 17>& defaultPaletteRegisters();
    // The colour a text colour number (0 to 15) shows with those registers.
    static Rgb defaultTextColour(int colour);
    void setPaletteRegister(int index, std::uint8_t value);  // 0..15, 16 = overscan
    std::uint8_t paletteRegister(int index) const {
        return palette_[index < 0 || index > 16 ? 0 : index];
    }
    void setAllPaletteRegisters(const std::array<std::uint8_t, 17>& values);
    // Colour registers from `first` on, three 6-bit components (red, green, blue) each.
    void setColourRegisters(int first, std::span<const std::uint8_t> rgb);

    // The colour a person sees for a colour number of the current screen (text attribute
    // nibble or framebuffer pixel). A pixel of a 2- or 4-colour screen shows palette register
    // 0 to 1 or 0 to 3, one of a 16-colour screen register 0 to 15, and those registers pick
    // colour registers; a pixel of the 256-colour screen is a colour register itself.
    Rgb rgbOf(std::uint8_t colour) const;
    // The colour number a pixel of the current graphics screen stores for a drawing colour:
    // the low bits the mode has, and on a 2-colour screen any colour but 0 is 1.
    std::uint8_t storedColour(int colour) const;

    // The sequencer's map mask: the planes a byte written at A000h goes to.
    void setMapMask(std::uint8_t planes) { mapMask_ = planes & 15; }
    // The graphics controller's write mode. Write mode 0 is the one emulated: every plane the
    // map mask enables takes the byte written. In the other write modes a planar write changes
    // nothing.
    void setWriteMode(int mode) { writeMode_ = mode & 3; }
    // A byte written to video memory at segment:offset, as the current mode's layout places
    // it; writes outside the shown screen, or to the other segment, change nothing.
    void writeVideoMemory(std::uint16_t segment, std::size_t offset, std::uint8_t value);

    // Video BIOS cursor position and teletype output: on the text screen the console's cursor
    // and its teletype; on a graphics screen the graphics cursor and a character painted in
    // the colour (see graphics_teletype.h).
    void setCursorPosition(int column, int row);
    CellPosition& graphicsCursor() { return graphicsCursor_; }
    void teletype(std::uint8_t character, std::uint8_t colour);

    // Grows with every change that alters what is shown.
    std::uint64_t changeCount() const { return changes_ + text_.changeCount(); }
    // A drawing in the framebuffer. While the text screen is shown it is work nobody sees (an
    // effect drawn on the hidden graphics page), which hiddenWorkCount counts.
    void noteChange() {
        ++changes_;
        if (display_ == DisplayKind::text) ++hiddenWork_;
    }
    std::uint64_t hiddenWorkCount() const { return hiddenWork_; }

  private:
    void resetPalette();
    void writePlanar(std::size_t offset, std::uint8_t value);
    void writeCga(std::size_t offset, std::uint8_t value);

    TextConsole text_;
    Framebuffer frame_;
    DisplayKind display_ = DisplayKind::text;
    int biosMode_ = textMode;
    MemoryLayout layout_ = MemoryLayout::none;
    std::array<std::uint8_t, 17> palette_{};
    std::array<Rgb, 256> dac_{};
    std::uint8_t mapMask_ = 15;
    int writeMode_ = 0;
    int vesaBank_ = 0;
    CellPosition graphicsCursor_;
    std::uint64_t changes_ = 0;
    std::uint64_t hiddenWork_ = 0;
};

}  // namespace platform
