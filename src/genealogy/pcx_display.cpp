#include "genealogy/pcx_display.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "genealogy/pcx_header.h"
#include "genealogy/pcx_scanlines.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "shell/bilingual.h"

namespace genealogy {
namespace {

using platform::machine;
using platform::screen;

constexpr int errorReportMs = 1500;
// How long the lines read before a read error stay on the screen before the report.
constexpr int partialPictureMs = 1000;
constexpr std::uint8_t paletteMarker = 12;
constexpr long paletteBytes = 768;
constexpr std::size_t bytesPerScreenLine = 80;
constexpr std::size_t pixelsPerLine256 = 320;
constexpr std::size_t cgaOddLines = 0x2000;

std::string readError(std::string_view name) {
    return shell::text("Read error - ") + std::string(name);
}

platform::Video& video() {
    return machine().video();
}

// A header colour as the 6-bit palette register value nearest to it: each component's top two
// bits give its level, the higher bit at two thirds (bits 2, 1, 0 for red, green, blue) and the
// lower at one third (bits 5, 4, 3).
std::uint8_t registerValue(const std::uint8_t* rgb) {
    auto bits = [](std::uint8_t component, int twoThirds, int oneThird) {
        int level = component / 64;
        return ((level >> 1) << twoThirds) | ((level & 1) << oneThird);
    };
    return static_cast<std::uint8_t>(bits(rgb[0], 2, 5) | bits(rgb[1], 1, 4) | bits(rgb[2], 0, 3));
}

void loadColourRegisters(int first, std::span<const std::uint8_t> eightBit) {
    std::vector<std::uint8_t> sixBit(eightBit.begin(), eightBit.end());
    for (std::uint8_t& component : sixBit) component /= 4;
    video().setColourRegisters(first, sixBit);
}

// The 256-colour palette at the end of the file, after the marker byte. A file without the
// marker keeps the mode's colours. False when the file cannot be read there.
bool load256ColourPalette(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file);
    if (size < paletteBytes + 1 || std::fseek(file, size - paletteBytes - 1, SEEK_SET) != 0)
        return false;
    const int marker = std::fgetc(file);
    if (marker == EOF) return false;
    if (marker == paletteMarker) {
        std::array<std::uint8_t, paletteBytes> palette{};
        if (std::fread(palette.data(), 1, palette.size(), file) != palette.size()) return false;
        loadColourRegisters(0, palette);
    }
    return std::fseek(file, static_cast<long>(pcxHeaderSize), SEEK_SET) == 0;
}

bool setPalette(const PcxHeader& header, const PcxScreen& shown, std::FILE* file) {
    if (header.version != pcxPaletteVersion) return true;
    if (shown.biosMode == 19) return load256ColourPalette(file);
    std::array<std::uint8_t, 17> registers{};  // the overscan register, the last, stays 0
    if (shown.biosMode == 18) {
        for (int i = 0; i < 16; ++i) registers[i] = static_cast<std::uint8_t>(i);
        video().setAllPaletteRegisters(registers);
        loadColourRegisters(0, header.palette);
        return true;
    }
    for (int i = 0; i < 16; ++i) registers[i] = registerValue(&header.palette[3 * i]);
    video().setAllPaletteRegisters(registers);
    return true;
}

// How many bytes of a line are painted, and how many bits of the last of them are used (0 when
// all are): no more than a screen line holds, nor than the file's line has.
struct LineBytes {
    std::size_t count = 0;
    int usedBits = 0;
};

LineBytes lineBytes(const PcxHeader& header, int bitsPerPixel) {
    const long bits = static_cast<long>(header.width()) * bitsPerPixel;
    LineBytes painted{static_cast<std::size_t>((bits + 7) / 8), static_cast<int>(bits % 8)};
    if (painted.count >= bytesPerScreenLine || painted.count > header.bytesPerLine)
        painted = {std::min<std::size_t>(bytesPerScreenLine, header.bytesPerLine), 0};
    return painted;
}

void keepUsedBits(std::uint8_t& last, int usedBits) {
    if (usedBits != 0) last &= static_cast<std::uint8_t>(0xFF << (8 - usedBits));
}

void paintPlanes(const PcxHeader& header, std::span<std::uint8_t> line, int y) {
    const LineBytes painted = lineBytes(header, 1);
    video().setWriteMode(0);
    for (int plane = 0; plane < header.planes; ++plane) {
        std::span<std::uint8_t> part = line.subspan(plane * std::size_t{header.bytesPerLine});
        if (painted.count > 0) keepUsedBits(part[painted.count - 1], painted.usedBits);
        video().setMapMask(static_cast<std::uint8_t>(1 << plane));
        for (std::size_t i = 0; i < painted.count; ++i)
            video().writeVideoMemory(platform::Video::graphicsSegment, bytesPerScreenLine * y + i,
                                     part[i]);
    }
    video().setMapMask(15);
}

void paintCgaLine(const PcxHeader& header, std::span<std::uint8_t> line, int y) {
    const LineBytes painted = lineBytes(header, header.bitsPerPixel);
    if (painted.count > 0) keepUsedBits(line[painted.count - 1], painted.usedBits);
    const std::size_t start = (y % 2) * cgaOddLines + (y / 2) * bytesPerScreenLine;
    for (std::size_t i = 0; i < painted.count; ++i)
        video().writeVideoMemory(platform::Video::cgaSegment, start + i, line[i]);
}

void paintBytes(const PcxHeader& header, std::span<std::uint8_t> line, int y) {
    const std::size_t count = std::min<std::size_t>(
        {static_cast<std::size_t>(header.width()), pixelsPerLine256, header.bytesPerLine});
    for (std::size_t i = 0; i < count; ++i)
        video().writeVideoMemory(platform::Video::graphicsSegment, pixelsPerLine256 * y + i,
                                 line[i]);
}

void paintLine(const PcxHeader& header, const PcxScreen& shown, std::span<std::uint8_t> line,
               int y) {
    // Lines below the screen would land in memory that is not shown, or wrap to other lines.
    if (y >= shown.linesShown) return;
    switch (shown.painting) {
        case PcxPainting::planes16:
            return paintPlanes(header, line, y);
        case PcxPainting::cga:
            return paintCgaLine(header, line, y);
        case PcxPainting::bytes256:
            return paintBytes(header, line, y);
    }
}

// Decodes and paints the lines from Ymin on; false at a read error, with the lines read so far
// left on the screen.
bool paintPicture(const PcxHeader& header, const PcxScreen& shown, std::FILE* file) {
    ScanlineDecoder decoder(file);
    std::vector<std::uint8_t> line(header.lineBytes());
    const int lastLine = std::min<int>(header.yMin + shown.linesShown - 1, header.yMax);
    for (int y = header.yMin; y <= lastLine; ++y) {
        if (!decoder.decodeScanline(line)) return false;
        paintLine(header, shown, line, y);
    }
    return true;
}

std::optional<std::string> showPicture(std::FILE* file, std::string_view name) {
    std::array<std::uint8_t, pcxHeaderSize> bytes{};
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return readError(name);
    const PcxHeader header = parsePcxHeader(bytes);
    switch (pcxProblem(header)) {
        case PcxProblem::notPcx:
            return shell::text("Not a valid PCX  file.");
        case PcxProblem::formatError:
            return shell::text("PCX file Format error");
        case PcxProblem::none:
            break;
    }
    const PcxScreen shown = pcxScreenFor(header);
    video().setBiosMode(shown.biosMode);
    if (!setPalette(header, shown, file)) return readError(name);
    if (!paintPicture(header, shown, file)) {
        machine().pauseMs(partialPictureMs);
        return readError(name);
    }
    return std::nullopt;
}

}  // namespace

void photoErrorReport(std::string_view message) {
    video().setBiosMode(platform::Video::textMode);
    screen().writeLine("ERROR");
    screen().write(message.substr(0, 80));
    machine().pauseMs(errorReportMs);
    screen().clearScreen();
}

bool pcxDisplay(std::string_view name) {
    auto path = platform::findFile(name);
    std::FILE* file = path ? platform::openRegularFile(*path) : nullptr;
    if (!file) {
        photoErrorReport(shell::text("missä tiedosto"));
        return false;
    }
    std::optional<std::string> problem = showPicture(file, name);
    if (std::fclose(file) != 0 && !problem) problem = shell::text("Error I/O ") + std::string(name);
    if (problem) photoErrorReport(*problem);
    return !problem;
}

}  // namespace genealogy
