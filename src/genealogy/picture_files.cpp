#include "genealogy/picture_files.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

namespace genealogy {
namespace {

// The loaders of these kinds only: the others GdkPixbuf may have (icons, cursors, SVG, X
// bitmaps) are no photographs.
constexpr std::array<std::string_view, 7> photographKinds = {"jpeg", "png",  "tiff",     "gif",
                                                             "bmp",  "webp", "heif/avif"};

struct Unref {
    void operator()(GdkPixbuf* pixbuf) const { g_object_unref(pixbuf); }
};
using Pixbuf = std::unique_ptr<GdkPixbuf, Unref>;

std::string messageOf(GError* error) {
    std::string message = error && error->message ? error->message : "";
    if (error) g_error_free(error);
    return message.empty() ? "it cannot be read" : message;
}

// The pixels of a picture with an RGB colour profile of its own (a camera's Adobe RGB or
// Display P3) converted to sRGB, the colours the screen shows, by Little CMS. A picture
// without one, or with one of another colour space (as a CMYK JPEG's, which the loader has
// already made RGB), is taken as sRGB.
void convertToSrgb(GdkPixbuf* pixbuf) {
    const gchar* encoded = gdk_pixbuf_get_option(pixbuf, "icc-profile");
    if (!encoded) return;
    gsize length = 0;
    guchar* bytes = g_base64_decode(encoded, &length);
    cmsSetLogErrorHandler(nullptr);  // a damaged profile is passed over, not reported
    cmsHPROFILE own = cmsOpenProfileFromMem(bytes, static_cast<cmsUInt32Number>(length));
    g_free(bytes);
    if (!own) return;
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const cmsUInt32Number format = alpha ? TYPE_RGBA_8 : TYPE_RGB_8;
    cmsHTRANSFORM transform = nullptr;
    if (cmsGetColorSpace(own) == cmsSigRgbData &&
        gdk_pixbuf_get_n_channels(pixbuf) == (alpha ? 4 : 3)) {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        transform = cmsCreateTransform(own, format, srgb, format, INTENT_PERCEPTUAL,
                                       alpha ? cmsFLAGS_COPY_ALPHA : 0);
        cmsCloseProfile(srgb);
    }
    cmsCloseProfile(own);
    if (!transform) return;
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf), width = gdk_pixbuf_get_width(pixbuf);
    for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y) {
        guchar* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        cmsDoTransform(transform, row, row, static_cast<cmsUInt32Number>(width));
    }
    cmsDeleteTransform(transform);
}

// The largest that decoding makes a picture: half as large again as the screen, which leaves
// the averaging filter the detail it needs, and lets a JPEG be decoded at a quarter of its size
// or less.
constexpr int decodedSide = 960;

// The file decoded, at most about decodedSide a side, turned upright.
PictureRead decodeUpright(const std::string& hostPath, int width, int height, Pixbuf& upright) {
    GError* error = nullptr;
    Pixbuf decoded;
    if (width > decodedSide || height > decodedSide)
        decoded.reset(gdk_pixbuf_new_from_file_at_scale(hostPath.c_str(), decodedSide, decodedSide,
                                                        TRUE, &error));
    else
        decoded.reset(gdk_pixbuf_new_from_file(hostPath.c_str(), &error));
    if (!decoded) return {std::nullopt, messageOf(error)};
    convertToSrgb(decoded.get());
    upright.reset(gdk_pixbuf_apply_embedded_orientation(decoded.get()));
    if (!upright) return {std::nullopt, "it cannot be turned upright"};
    return {};
}

// Three bytes a pixel, a transparent one on black.
ScreenPicture pixelsOf(GdkPixbuf* pixbuf) {
    ScreenPicture picture;
    picture.width = gdk_pixbuf_get_width(pixbuf);
    picture.height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    std::uint8_t* out = picture.rgb.data();
    for (int y = 0; y < picture.height; ++y) {
        const guchar* in = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < picture.width; ++x, in += channels)
            for (int component = 0; component < 3; ++component)
                *out++ =
                    alpha ? static_cast<std::uint8_t>(in[component] * in[3] / 255) : in[component];
    }
    return picture;
}

}  // namespace

std::optional<std::string> photographKindOf(const std::string& hostPath) {
    int width = 0, height = 0;
    GdkPixbufFormat* format = gdk_pixbuf_get_file_info(hostPath.c_str(), &width, &height);
    if (!format) return std::nullopt;
    gchar* name = gdk_pixbuf_format_get_name(format);
    std::string kind = name ? name : "";
    g_free(name);
    if (std::find(photographKinds.begin(), photographKinds.end(), kind) == photographKinds.end())
        return std::nullopt;
    return kind;
}

bool hasPhotographName(std::string_view name) {
    static constexpr std::string_view extensions[] = {".jpg",  ".jpeg", ".jpe",  ".png",
                                                      ".tif",  ".tiff", ".gif",  ".bmp",
                                                      ".webp", ".heic", ".heif", ".avif"};
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string extension(name.substr(dot));
    for (char& character : extension)
        if (character >= 'A' && character <= 'Z') character = static_cast<char>(character + 32);
    return std::find(std::begin(extensions), std::end(extensions), extension) !=
           std::end(extensions);
}

PictureRead readPhotograph(const std::string& hostPath, int width, int height,
                           std::uint64_t largest) {
    int fileWidth = 0, fileHeight = 0;
    if (!photographKindOf(hostPath) ||
        !gdk_pixbuf_get_file_info(hostPath.c_str(), &fileWidth, &fileHeight))
        return {std::nullopt, "it is no picture of a kind shown here"};
    if (fileWidth <= 0 || fileHeight <= 0 ||
        static_cast<std::uint64_t>(fileWidth) * static_cast<std::uint64_t>(fileHeight) > largest)
        return {std::nullopt, "the picture is " + std::to_string(fileWidth) + " x " +
                                  std::to_string(fileHeight) + ", too large to show"};
    Pixbuf upright;
    PictureRead read = decodeUpright(hostPath, fileWidth, fileHeight, upright);
    if (!upright) return read;
    const int uprightWidth = gdk_pixbuf_get_width(upright.get());
    const int uprightHeight = gdk_pixbuf_get_height(upright.get());
    const double scale = std::min({static_cast<double>(width) / uprightWidth,
                                   static_cast<double>(height) / uprightHeight, 2.0});
    const int shownWidth =
        std::clamp(static_cast<int>(std::lround(uprightWidth * scale)), 1, width);
    const int shownHeight =
        std::clamp(static_cast<int>(std::lround(uprightHeight * scale)), 1, height);
    Pixbuf shown;
    if (shownWidth == uprightWidth && shownHeight == uprightHeight)
        shown = std::move(upright);
    else
        shown.reset(
            gdk_pixbuf_scale_simple(upright.get(), shownWidth, shownHeight, GDK_INTERP_HYPER));
    if (!shown) return {std::nullopt, "there is not memory enough to show it"};
    return {pixelsOf(shown.get()), {}};
}

}  // namespace genealogy
