#include "genealogy/photograph_display.h"

#include "genealogy/pcx_display.h"
#include "genealogy/picture_files.h"
#include "genealogy/picture_palette.h"
#include "platform/machine.h"
#include "shell/bilingual.h"

namespace genealogy {
namespace {

using platform::Video;

constexpr int screenWidth = 640, screenHeight = 480;

void reportFailure(std::string_view name, const std::string& why) {
    photoErrorReport(std::string(name) + ": " + why);
}

// Every pixel through the window at A000h, as the VESA BIOS pages it.
void paint(const PalettedPicture& picture) {
    Video& video = platform::machine().video();
    const int left = (screenWidth - picture.width) / 2, top = (screenHeight - picture.height) / 2;
    int bank = -1;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const std::size_t offset = static_cast<std::size_t>(y) * screenWidth + x;
            if (static_cast<int>(offset / Video::vesaWindowBytes) != bank) {
                bank = static_cast<int>(offset / Video::vesaWindowBytes);
                video.setVesaWindow(bank);
            }
            const bool inside =
                x >= left && x < left + picture.width && y >= top && y < top + picture.height;
            const std::uint8_t colour =
                inside
                    ? picture
                          .indices[static_cast<std::size_t>(y - top) * picture.width + (x - left)]
                    : std::uint8_t{0};
            video.writeVideoMemory(Video::graphicsSegment, offset % Video::vesaWindowBytes, colour);
        }
}

}  // namespace

bool photographDisplay(std::string_view name, const std::string& hostPath) {
    const PictureRead read = readPhotograph(hostPath, screenWidth, screenHeight);
    if (!read.picture) {
        reportFailure(name, read.error);
        return false;
    }
    const std::optional<PalettedPicture> paletted = toColourRegisters(*read.picture);
    if (!paletted) {
        reportFailure(name, shell::say("there is not memory enough to show it",
                                       "kuvan n\x84ytt\x84miseen ei riit\x84 muisti"));
        return false;
    }
    Video& video = platform::machine().video();
    video.setBiosMode(Video::vesa640x480x256);
    video.setColourRegisters(0, paletted->dac);
    paint(*paletted);
    return true;
}

}  // namespace genealogy
