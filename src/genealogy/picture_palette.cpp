#include "genealogy/picture_palette.h"

#include <libimagequant.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace genealogy {
namespace {

constexpr int dacLevels = 64;
// The register the labels are drawn in on every picture, with the light green it has on the
// text screen, so they show on any photograph.
constexpr std::uint8_t labelRegister = 10;
constexpr liq_color labelGreen{85, 255, 85, 255};

bool isGrey(const ScreenPicture& picture) {
    for (std::size_t at = 0; at + 2 < picture.rgb.size(); at += 3)
        if (picture.rgb[at] != picture.rgb[at + 1] || picture.rgb[at] != picture.rgb[at + 2])
            return false;
    return true;
}

// An 8-bit component at the DAC's 6 bits, rounded.
std::uint8_t sixBits(std::uint8_t component) {
    return static_cast<std::uint8_t>((component * (dacLevels - 1) + 127) / 255);
}

// Two registers the quantizer does not fill: black, for the screen around the picture and
// behind the text drawn on it (register 0, as the BIOS's own palette and PCX pictures have
// it), and the labels' light green (register 10).
constexpr int reservedRegisters = 2;

// The colour, added after the quantizer's own, changes places with the register it belongs in.
void placeReserved(std::array<liq_color, 256>& colours, std::vector<std::uint8_t>& indices,
                   std::uint8_t added, liq_color colour, std::uint8_t to) {
    colours[added] = colour;
    if (added == to) return;
    std::swap(colours[added], colours[to]);
    for (std::uint8_t& index : indices) index = index == added ? to : index == to ? added : index;
}

struct Quantizer {
    liq_attr* attributes = liq_attr_create();
    liq_image* image = nullptr;
    liq_result* result = nullptr;
    ~Quantizer() {
        if (result) liq_result_destroy(result);
        if (image) liq_image_destroy(image);
        if (attributes) liq_attr_destroy(attributes);
    }
};

}  // namespace

std::optional<PalettedPicture> toColourRegisters(const ScreenPicture& picture) {
    const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
    std::vector<std::uint8_t> rgba(pixels * 4);
    for (std::size_t at = 0; at < pixels; ++at) {
        for (int component = 0; component < 3; ++component)
            rgba[at * 4 + component] = picture.rgb[at * 3 + component];
        rgba[at * 4 + 3] = 255;
    }
    Quantizer quantizer;
    if (!quantizer.attributes) return std::nullopt;
    // The palette is made at 8 bits a component and each colour then set at the DAC's 6:
    // asking the quantizer for 6-bit colours costs smooth gradients 4 dB. Its speed 8 of 10
    // takes a 12-megapixel photograph to the screen in a quarter of a second, within a tenth
    // of a decibel of its slowest.
    liq_set_speed(quantizer.attributes, 8);
    const bool grey = isGrey(picture);
    liq_set_max_colors(quantizer.attributes, grey ? dacLevels : 256 - reservedRegisters);
    quantizer.image =
        liq_image_create_rgba(quantizer.attributes, rgba.data(), picture.width, picture.height, 0);
    if (!quantizer.image) return std::nullopt;
    // A grey picture has the DAC's 64 greys and nothing else.
    if (grey)
        for (int level = 0; level < dacLevels; ++level) {
            const auto value = static_cast<unsigned char>(level * 255 / (dacLevels - 1));
            liq_image_add_fixed_color(quantizer.image, liq_color{value, value, value, 255});
        }
    if (liq_image_quantize(quantizer.image, quantizer.attributes, &quantizer.result) != LIQ_OK)
        return std::nullopt;
    liq_set_dithering_level(quantizer.result, 1.0f);
    PalettedPicture paletted;
    paletted.width = picture.width;
    paletted.height = picture.height;
    paletted.indices.resize(pixels);
    if (liq_write_remapped_image(quantizer.result, quantizer.image, paletted.indices.data(),
                                 paletted.indices.size()) != LIQ_OK)
        return std::nullopt;
    const liq_palette* palette = liq_get_palette(quantizer.result);
    const auto made = static_cast<std::uint8_t>(std::min(palette->count, 256u - reservedRegisters));
    std::array<liq_color, 256> colours{};
    std::copy_n(palette->entries, made, colours.begin());
    placeReserved(colours, paletted.indices, made, liq_color{0, 0, 0, 255}, 0);
    placeReserved(colours, paletted.indices, static_cast<std::uint8_t>(made + 1), labelGreen,
                  labelRegister);
    for (std::size_t at = 0; at < colours.size(); ++at) {
        paletted.dac[at * 3] = sixBits(colours[at].r);
        paletted.dac[at * 3 + 1] = sixBits(colours[at].g);
        paletted.dac[at * 3 + 2] = sixBits(colours[at].b);
    }
    return paletted;
}

}  // namespace genealogy
