#pragma once
// One input of the photograph fuzz target, checked. The first byte picks the name the rest of
// the bytes are written under (its extension: .jpg, .png, .tif, .gif, .bmp, .webp or .heic),
// as a photograph of the current directory, of at most 20 megapixels. The picture is read for the
// screen and reduced to the colour registers: it must either be refused with a reason, or come back
// at most 640 x 480 with a pixel for each of its places, every index a register, every register a
// 6-bit colour, black in register 0. The fuzz target aborts on a fault; the unit tests run the
// seed corpus and every past finding through the same check.
#include <cstdint>
#include <cstdio>
#include <string>

#include "genealogy/picture_files.h"
#include "genealogy/picture_palette.h"
#include "support/scratch_directory.h"

namespace genealogy::testing {

// The fault found with this input, or an empty string.
inline std::string checkPhotographInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return {};
    static const char* const names[] = {"PIC.jpg", "PIC.png",  "PIC.tif", "PIC.gif",
                                        "PIC.bmp", "PIC.webp", "PIC.heic"};
    testsupport::ScratchDirectory scratch;
    const std::string name = names[data[0] % std::size(names)];
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) return "the picture could not be written";
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);
    // Pictures of up to 20 megapixels: larger ones are refused by their headers alike, and
    // decoding them whole under the sanitizers would take more memory than the fuzzer allows.
    const PictureRead read = readPhotograph(name, 640, 480, 20'000'000);
    if (!read.picture) return read.error.empty() ? "a picture refused without a reason" : "";
    const ScreenPicture& picture = *read.picture;
    if (picture.width < 1 || picture.height < 1 || picture.width > 640 || picture.height > 480)
        return "a picture of " + std::to_string(picture.width) + " x " +
               std::to_string(picture.height) + " for the screen";
    if (picture.rgb.size() != static_cast<std::size_t>(picture.width) * picture.height * 3)
        return "a picture without a pixel for each place";
    const std::optional<PalettedPicture> paletted = toColourRegisters(picture);
    if (!paletted) return {};
    if (paletted->indices.size() != static_cast<std::size_t>(picture.width) * picture.height)
        return "a register missing for a pixel";
    for (std::uint8_t component : paletted->dac)
        if (component > 63) return "a register's colour beyond the DAC's 6 bits";
    if (paletted->dac[0] != 0 || paletted->dac[1] != 0 || paletted->dac[2] != 0)
        return "register 0 is not black";
    return {};
}

}  // namespace genealogy::testing
