#include "platform/screen_image.h"

#include <png.h>

#include <algorithm>

#include "platform/fonts.h"

namespace platform {
namespace {

// The mouse driver's text space has 8 x 8 cells whatever the font.
constexpr int pointerCellSize = 8;
constexpr int glyphWidth = 8;

void putRgb(RgbImage& image, int x, int y, Rgb colour) {
    auto at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    image.rgb[at] = colour.red;
    image.rgb[at + 1] = colour.green;
    image.rgb[at + 2] = colour.blue;
}

void drawCell(RgbImage& image, const Video& video, int column, int row, Cell cell, int glyphHeight,
              bool blinkVisible) {
    std::uint8_t foreground = cell.attribute & 15;
    std::uint8_t background = (cell.attribute >> 4) & 7;
    if ((cell.attribute & 0x80) && !blinkVisible) foreground = background;
    Rgb ink = video.rgbOf(foreground), paper = video.rgbOf(background);
    const std::uint8_t* rows =
        glyphHeight == 16 ? glyph8x16(cell.character).data() : glyph8x8(cell.character).data();
    for (int y = 0; y < glyphHeight; ++y)
        for (int x = 0; x < glyphWidth; ++x)
            putRgb(image, column * glyphWidth + x, row * glyphHeight + y,
                   (rows[y] & (0x80 >> x)) ? ink : paper);
}

RgbImage renderText(const Video& video, const MouseDriver& mouse, bool blinkVisible) {
    const TextConsole& text = video.text();
    int rows = text.rows();
    int glyphHeight = rows > 25 ? 8 : 16;
    RgbImage image{TextConsole::columns * glyphWidth, rows * glyphHeight, {}};
    image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);

    int pointerColumn = -1, pointerRow = -1;
    if (mouse.visible()) {
        auto status = mouse.status();
        pointerColumn = std::clamp(status.x / pointerCellSize, 0, TextConsole::columns - 1);
        pointerRow = std::clamp(status.y / pointerCellSize, 0, rows - 1);
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < TextConsole::columns; ++column) {
            Cell cell = text.cellAt(column + 1, row + 1);
            if (column == pointerColumn && row == pointerRow) {
                // The driver's software text pointer works on the cell's character/attribute word.
                std::uint16_t word =
                    static_cast<std::uint16_t>(cell.attribute << 8 | cell.character);
                word = (word & mouse.textScreenMask()) ^ mouse.textCursorMask();
                cell = {static_cast<std::uint8_t>(word & 0xFF),
                        static_cast<std::uint8_t>(word >> 8)};
            }
            drawCell(image, video, column, row, cell, glyphHeight, blinkVisible);
        }
    }
    return image;
}

RgbImage renderGraphics(const Video& video, const MouseDriver& mouse) {
    const Framebuffer& frame = video.frame();
    RgbImage image{frame.width, frame.height, {}};
    image.rgb.resize(static_cast<std::size_t>(frame.width) * frame.height * 3);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) putRgb(image, x, y, video.rgbOf(frame.at(x, y)));
    if (!mouse.visible()) return image;

    const GraphicsPointerShape& shape = mouse.graphicsShape();
    auto status = mouse.status();
    // In the 320-wide modes the driver counts x in half pixels (0..639).
    int pointerX = frame.width == 320 ? status.x / 2 : status.x;
    int left = pointerX - shape.hotSpotX, top = status.y - shape.hotSpotY;
    auto allBits = static_cast<std::uint8_t>(frame.colours - 1);
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            int x = left + column, y = top + row;
            if (!frame.contains(x, y)) continue;
            std::uint16_t bit = 0x8000 >> column;
            std::uint8_t colour = (shape.screenMask[row] & bit) ? frame.at(x, y) : 0;
            if (shape.cursorMask[row] & bit) colour ^= allBits;
            putRgb(image, x, y, video.rgbOf(colour));
        }
    }
    return image;
}

}  // namespace

RgbImage renderScreen(const Video& video, const MouseDriver& mouse, bool blinkVisible) {
    if (video.display() == DisplayKind::text) return renderText(video, mouse, blinkVisible);
    return renderGraphics(video, mouse);
}

bool writePng(const RgbImage& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    bool written =
        png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return written;
}

}  // namespace platform
