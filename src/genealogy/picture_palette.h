#pragma once
// A photograph reduced to the 256 colours of the VGA's colour registers: a palette made for the
// picture and error diffusion by libimagequant, the colours at the DAC's 6 bits a component,
// black among them for the screen around the picture and light green for the labels. A grey
// picture gets greys only.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "genealogy/picture_files.h"

namespace genealogy {

struct PalettedPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> indices;    // a colour register a pixel, line after line
    std::array<std::uint8_t, 768> dac{};  // the registers' 6-bit red, green and blue: black
                                          // in 0, the labels' light green in 10
};

// Nothing when the quantizer fails (as for want of memory).
std::optional<PalettedPicture> toColourRegisters(const ScreenPicture& picture);

}  // namespace genealogy
