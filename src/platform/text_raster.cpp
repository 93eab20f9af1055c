#include "platform/text_raster.h"

#include <cmath>

#include "platform/fonts.h"
#include "platform/raster.h"

namespace platform {
namespace {

constexpr int bitmapCell = 8;

// Size 4 gives 0.3 pixel a unit. The font's cell is 32 units high and its capitals about 20
// units wide: at size 4 a line is 10 pixels high and a capital about 6 pixels wide. Advances
// are rounded so that a run of letters keeps the font's average width.
double strokeScale(int size) {
    return size * 3 / 40.0;
}

int characterAdvance(const TextLook& look, std::uint8_t character) {
    if (look.font == Font::defaultFont) return bitmapCell * look.size;
    return static_cast<int>(std::lround(strokeGlyph(character).advance * strokeScale(look.size)));
}

// Maps a point in the text's own frame (u along the text, v down across it) onto the screen.
struct Placement {
    int x, y, length;
    bool vertical;
    int screenX(int u, int v) const { return vertical ? x + v : x + u; }
    int screenY(int u, int v) const { return vertical ? y + length - 1 - u : y + v; }
};

void drawBitmapCharacter(Framebuffer& frame, const Placement& place, int origin,
                         std::uint8_t character, int size, std::uint8_t colour) {
    auto rows = glyph8x8(character);
    for (int row = 0; row < bitmapCell; ++row) {
        for (int column = 0; column < bitmapCell; ++column) {
            if (!(rows[row] & (0x80 >> column))) continue;
            for (int dv = 0; dv < size; ++dv)
                for (int du = 0; du < size; ++du) {
                    int u = origin + column * size + du, v = row * size + dv;
                    frame.set(place.screenX(u, v), place.screenY(u, v), colour);
                }
        }
    }
}

void drawStrokeCharacter(Framebuffer& frame, const Placement& place, int origin,
                         const std::vector<StrokeStamps::Pixel>& pixels, std::uint8_t colour) {
    const int anchorX = place.screenX(origin, 0), anchorY = place.screenY(origin, 0);
    for (const StrokeStamps::Pixel& pixel : pixels)
        frame.set(anchorX + pixel.dx, anchorY + pixel.dy, colour);
}

}  // namespace

int textAdvance(const TextLook& look, std::string_view cp437) {
    int total = 0;
    for (char character : cp437)
        total += characterAdvance(look, static_cast<std::uint8_t>(character));
    return total;
}

int textLineHeight(const TextLook& look) {
    if (look.font == Font::defaultFont) return bitmapCell * look.size;
    return strokeUnitsToPixels(strokeFontHeight(), look.size) + 1;
}

void drawText(Framebuffer& frame, int x, int y, std::string_view cp437, const TextLook& look,
              std::uint8_t colour, StrokeStamps& stamps) {
    Placement place{x, y, textAdvance(look, cp437), look.direction == TextDirection::vertical};
    int origin = 0;
    for (char byte : cp437) {
        auto character = static_cast<std::uint8_t>(byte);
        if (look.font == Font::defaultFont)
            drawBitmapCharacter(frame, place, origin, character, look.size, colour);
        else
            drawStrokeCharacter(
                frame, place, origin,
                stamps.pixels(character, look.size, look.direction == TextDirection::vertical),
                colour);
        origin += characterAdvance(look, character);
    }
}

}  // namespace platform
