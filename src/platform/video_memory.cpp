// Writes to the video memory of the graphics modes, placed as each adapter laid out its pixels.
#include "platform/video.h"

namespace platform {
namespace {

// Each bank holds 100 lines of 80 bytes, 8000 of its 8192; the rest works out to a line number of
// 200 or more and is dropped by the height check in writeCga.
constexpr std::size_t cgaBankOffset = 0x2000;
constexpr std::size_t bytesPerCgaLine = 80;

}  // namespace

void Video::writeVideoMemory(std::uint16_t segment, std::size_t offset, std::uint8_t value) {
    if (display_ != DisplayKind::graphics) return;
    switch (layout_) {
        case MemoryLayout::linear: {
            // A screen of more than 64 kB is written through the window the VESA BIOS moves.
            const bool windowed = frame_.pixels.size() > vesaWindowBytes;
            if (segment != graphicsSegment || (windowed && offset >= vesaWindowBytes)) return;
            const std::size_t at =
                windowed ? static_cast<std::size_t>(vesaBank_) * vesaWindowBytes + offset : offset;
            // The last bank is only partly covered by the screen, so the window can point past the
            // final pixel.
            if (at >= frame_.pixels.size()) return;
            frame_.pixels[at] = value;
            break;
        }
        case MemoryLayout::planar:
            if (segment != graphicsSegment || writeMode_ != 0) return;
            writePlanar(offset, value);
            break;
        case MemoryLayout::cgaInterleaved:
            if (segment != cgaSegment) return;
            writeCga(offset, value);
            break;
        case MemoryLayout::none:
            return;
    }
    ++changes_;
}

void Video::writePlanar(std::size_t offset, std::uint8_t value) {
    const std::size_t bytesPerLine = static_cast<std::size_t>(frame_.width) / 8;
    const int y = static_cast<int>(offset / bytesPerLine);
    const int x0 = static_cast<int>(offset % bytesPerLine) * 8;
    if (y >= frame_.height) return;
    // One less than the colour count is the mask of the planes in use: 15 for 16 colours, 1 for 2.
    const auto usedPlanes = static_cast<std::uint8_t>(frame_.colours - 1);
    for (int bit = 0; bit < 8; ++bit) {
        const int x = x0 + bit;
        // The old pixel is read because planes outside the map mask must keep their bits. With
        // mask 4 and value 0x80, the leftmost pixel gains bit 2 and the other seven lose it.
        std::uint8_t pixel = frame_.at(x, y);
        const bool on = (value >> (7 - bit)) & 1;
        pixel = on ? (pixel | mapMask_) : (pixel & ~mapMask_);
        frame_.set(x, y, pixel & usedPlanes);
    }
}

void Video::writeCga(std::size_t offset, std::uint8_t value) {
    const std::size_t bank = offset / cgaBankOffset;
    const std::size_t inBank = offset % cgaBankOffset;
    if (bank > 1) return;
    const int y = static_cast<int>(inBank / bytesPerCgaLine * 2 + bank);
    const int byteInLine = static_cast<int>(inBank % bytesPerCgaLine);
    if (y >= frame_.height) return;
    const int bitsPerPixel = frame_.colours == 4 ? 2 : 1;
    const int pixelsPerByte = 8 / bitsPerPixel;
    const int mask = (1 << bitsPerPixel) - 1;
    for (int i = 0; i < pixelsPerByte; ++i) {
        // The leftmost pixel comes from the highest bits: in 4 colours the shifts are 6, 4, 2, 0,
        // and 0x1B gives pixels 0, 1, 2, 3.
        const int shift = 8 - bitsPerPixel * (i + 1);
        frame_.set(byteInLine * pixelsPerByte + i, y,
                   static_cast<std::uint8_t>((value >> shift) & mask));
    }
}

}  // namespace platform
