#pragma once
// photographDisplay: a photograph (JPEG, PNG, TIFF, GIF, BMP, WebP, HEIC) full-screen in the VESA
// mode of 640 x 480 in 256 colours, scaled to fit with its own shape and centred on black, in a
// palette made for it.
#include <string>
#include <string_view>

namespace genealogy {

// True when the picture is shown; otherwise the error report has been shown (why, with the
// file's name) and the screen is text again.
bool photographDisplay(std::string_view name, const std::string& hostPath);

}  // namespace genealogy
