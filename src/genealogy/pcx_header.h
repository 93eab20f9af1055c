#pragma once
// The header of a PCX picture and the screen it is shown on: the video BIOS mode its planes and
// bits per pixel ask for, how many lines that mode shows, and how a line is painted.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace genealogy {

inline constexpr std::size_t pcxHeaderSize = 128;
inline constexpr std::uint8_t pcxManufacturer = 10, pcxRunLength = 1, pcxPaletteVersion = 5;

struct PcxHeader {
    std::uint8_t manufacturer = 0, version = 0, encoding = 0, bitsPerPixel = 0;
    std::uint16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::array<std::uint8_t, 48> palette{};  // 16 x (red, green, blue)
    std::uint8_t planes = 0;
    std::uint16_t bytesPerLine = 0;

    int width() const { return xMax - xMin + 1; }
    // The bytes of one scan line of every plane.
    std::size_t lineBytes() const { return static_cast<std::size_t>(planes) * bytesPerLine; }
};

PcxHeader parsePcxHeader(std::span<const std::uint8_t, pcxHeaderSize> bytes);

enum class PcxPainting { planes16, cga, bytes256 };

struct PcxScreen {
    int biosMode = 0;
    int linesShown = 0;
    PcxPainting painting = PcxPainting::planes16;
};

enum class PcxProblem { none, notPcx, formatError };

// Why the picture cannot be shown: not a run-length PCX file, or planes and bits per pixel of no
// mode here. Corners in the wrong order and lines of no bytes are format errors too, so a line
// never reaches outside the line buffer.
PcxProblem pcxProblem(const PcxHeader& header);
// The screen of a picture without problems.
PcxScreen pcxScreenFor(const PcxHeader& header);

}  // namespace genealogy
