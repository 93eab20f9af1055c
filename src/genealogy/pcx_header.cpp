/*
 * Reads the fixed fields of a PCX header and chooses the screen mode that can show the picture.
 * Parsing takes the bytes as they are; pcxProblem then judges them, and pcxScreenFor gives the
 * screen. Both ask the same screenOf, so a header found to have no problem also has a mode. Keep
 * that order, since pcxScreenFor reports no failure and falls back to an empty PcxScreen.
 */
#include "genealogy/pcx_header.h"

#include <algorithm>

namespace genealogy {
namespace {

// Low byte first: the bytes 94 and 1 give 94 + 256 = 350.
std::uint16_t word(std::span<const std::uint8_t, pcxHeaderSize> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// lineSpan is the last line minus the first, one less than the line count: 350 lines span 349 and
// get mode 16, while 351 lines span 350 and get mode 18.
std::optional<PcxScreen> screenOf(int planes, int bitsPerPixel, int lineSpan) {
    if (planes == 4 && bitsPerPixel == 1) {
        if (lineSpan >= 350) return PcxScreen{18, 480, PcxPainting::planes16};
        return PcxScreen{16, 350, PcxPainting::planes16};
    }
    if (planes == 1 && bitsPerPixel == 1) return PcxScreen{6, 200, PcxPainting::cga};
    if (planes == 1 && bitsPerPixel == 2) return PcxScreen{4, 200, PcxPainting::cga};
    if (planes == 1 && bitsPerPixel == 8) return PcxScreen{19, 200, PcxPainting::bytes256};
    return std::nullopt;
}

std::optional<PcxScreen> screenOf(const PcxHeader& header) {
    return screenOf(header.planes, header.bitsPerPixel, header.yMax - header.yMin);
}

}  // namespace

PcxHeader parsePcxHeader(std::span<const std::uint8_t, pcxHeaderSize> bytes) {
    PcxHeader header;
    header.manufacturer = bytes[0];
    header.version = bytes[1];
    header.encoding = bytes[2];
    header.bitsPerPixel = bytes[3];
    header.xMin = word(bytes, 4);
    header.yMin = word(bytes, 6);
    header.xMax = word(bytes, 8);
    header.yMax = word(bytes, 10);
    std::copy_n(bytes.begin() + 16, header.palette.size(), header.palette.begin());
    header.planes = bytes[65];
    header.bytesPerLine = word(bytes, 66);
    return header;
}

PcxProblem pcxProblem(const PcxHeader& header) {
    if (header.manufacturer != pcxManufacturer || header.encoding != pcxRunLength)
        return PcxProblem::notPcx;
    if (!screenOf(header) || header.bytesPerLine == 0 || header.xMax < header.xMin ||
        header.yMax < header.yMin)
        return PcxProblem::formatError;
    return PcxProblem::none;
}

PcxScreen pcxScreenFor(const PcxHeader& header) {
    return screenOf(header).value_or(PcxScreen{});
}

}  // namespace genealogy
