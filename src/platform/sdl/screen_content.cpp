#include "platform/sdl/screen_content.h"

namespace platform {
namespace {

// Four bytes, lowest first: 400 becomes 144, 1, 0, 0.
void appendNumber(std::vector<std::uint8_t>& bytes, int value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

bool ScreenContent::copyInto(std::vector<std::uint8_t>& copy, const Video& video) {
    copy.clear();
    bool text = video.display() == DisplayKind::text;
    const TextConsole& console = video.text();
    const Framebuffer& frame = video.frame();
    appendNumber(copy, text ? 0 : 1);
    // The colours come as a person sees them, so palette and colour register changes count.
    int colours = text ? 16 : frame.colours;
    for (int colour = 0; colour < colours; ++colour) {
        Rgb rgb = video.rgbOf(static_cast<std::uint8_t>(colour));
        copy.insert(copy.end(), {rgb.red, rgb.green, rgb.blue});
    }
    // The text cursor blinks as blinking text does.
    bool blinking = text && console.cursorShown();
    if (text) {
        for (int value : {console.rows(), console.whereX(), console.whereY(),
                          console.cursorStartLine(), console.cursorEndLine()})
            appendNumber(copy, value);
        for (int row = 1; row <= console.rows(); ++row) {
            for (int column = 1; column <= TextConsole::columns; ++column) {
                Cell cell = console.cellAt(column, row);
                copy.insert(copy.end(), {cell.character, cell.attribute});
                blinking = blinking || (cell.attribute & 0x80);
            }
        }
    } else {
        appendNumber(copy, frame.width);
        appendNumber(copy, frame.height);
        copy.insert(copy.end(), frame.pixels.begin(), frame.pixels.end());
    }
    return blinking;
}

bool ScreenContent::look(const Video& video) {
    // Without a write since the last look nothing can differ, and the copy is skipped.
    if (lookedBefore_ && video.changeCount() == changeCountSeen_) return false;
    // Stored even when the copies turn out equal, so the next look can skip copying.
    changeCountSeen_ = video.changeCount();
    bool blinking = copyInto(scratch_, video);
    // Equal copies hold equal attributes, so blinks_ is still right here.
    if (lookedBefore_ && scratch_ == shown_) return false;
    blinks_ = blinking;
    lookedBefore_ = true;
    shown_.swap(scratch_);
    ++generation_;
    return true;
}

}  // namespace platform
