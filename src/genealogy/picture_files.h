#pragma once
// The photographs people have besides PCX pictures: JPEG, PNG, TIFF, GIF (its first frame),
// BMP, WebP and HEIC, told by their content, decoded by the image loaders of the desktop
// (GdkPixbuf: libjpeg-turbo with its scaled decoding, libpng, libtiff, its own GIF and BMP
// readers, libwebp and libheif), their colours converted to sRGB from a profile of their own,
// turned upright as their EXIF orientation says, and made the size the screen shows them at.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace genealogy {

// The kind of picture the file's content is ("jpeg", "png", "tiff", "gif", "bmp", "webp",
// "heif/avif"); nothing for a file of another kind or no picture.
std::optional<std::string> photographKindOf(const std::string& hostPath);

// Whether the name ends in an extension of those kinds (.jpg, .png, .heic, ...), in any case.
bool hasPhotographName(std::string_view name);

struct ScreenPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // three bytes a pixel, line after line
};

struct PictureRead {
    std::optional<ScreenPicture> picture;
    std::string error;  // in English, for the error report: "the picture is 100000 x 100000"
};

// The picture scaled with an averaging filter to fit `width` x `height` with its own shape,
// enlarged at most twice; a transparent picture stands on black. A picture of more than
// `largest` pixels is refused before it is decoded.
inline constexpr std::uint64_t mostPixels = 120'000'000;
PictureRead readPhotograph(const std::string& hostPath, int width, int height,
                           std::uint64_t largest = mostPixels);

}  // namespace genealogy
