/*
 * Produces a one-off picture of the screen and stores pictures as PNG files. Each rendering uses a
 * fresh renderer, so nothing carries over between calls.
 */
#include "platform/screen_image.h"

#include <png.h>

#include "platform/screen_renderer.h"

namespace platform {

RgbImage renderScreen(const Video& video, const MouseDriver& mouse, bool blinkVisible) {
    ScreenRenderer renderer;
    renderer.update(video, mouse, blinkVisible);
    return renderer.image();
}

bool writePng(const RgbImage& image, const std::string& path) {
    // libpng gets only a bare pointer, so the buffer must hold exactly the pixels the header
    // promises.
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
