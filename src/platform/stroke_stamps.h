#pragma once
// The pixels each character of the stroked font covers, worked out from its strokes once per
// character, size and direction and kept, so that drawing a text copies pixels instead of
// walking strokes. The pixels are exactly those the strokes give.
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Stroked font units to pixels at a text size: size * 3 / 40 pixels a unit, rounded down.
int strokeUnitsToPixels(int units, int size);

class StrokeStamps {
  public:
    struct Pixel {
        int dx, dy;
    };
    // Pre: size 1..10. Relative to the character's anchor: the top-left of its cell in
    // horizontal text; in vertical text (turned a quarter turn counter-clockwise) the point
    // that corner turns to.
    const std::vector<Pixel>& pixels(std::uint8_t character, int size, bool vertical);

  private:
    static std::vector<Pixel> strokePixels(std::uint8_t character, int size, bool vertical);

    // By character, size and direction.
    std::vector<std::optional<std::vector<Pixel>>> stamps_ =
        std::vector<std::optional<std::vector<Pixel>>>(256 * 10 * 2);
};

}  // namespace platform
