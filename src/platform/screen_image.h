#pragma once
// What a person sees: the shown screen (text or graphics) with the mouse pointer drawn over
// it, as RGB pixels. The window presents it and the PNG dump writes it; the pointer is drawn
// into the image only, never into the cells or pixels the program reads.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/video.h"

namespace platform {

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3
};

// Text modes are drawn with 8 x 16 glyphs (25 rows) or 8 x 8 glyphs (43 and 50 rows);
// graphics modes at their own resolution. blinkVisible chooses the phase of blinking text.
RgbImage renderScreen(const Video& video, const MouseDriver& mouse, bool blinkVisible = true);

bool writePng(const RgbImage& image, const std::string& path);

}  // namespace platform
