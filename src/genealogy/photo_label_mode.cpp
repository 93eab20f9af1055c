#include "genealogy/photo_label_mode.h"

#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/mouse.h"
#include "shell/sounds.h"

namespace genealogy {
namespace {

using platform::machine;
using platform::screen;

constexpr std::uint8_t labelColour = 10;
constexpr int labelTextLength = 40;
constexpr int keyWaitStepMs = 20;

// Video BIOS teletype output from the top-left corner of the picture.
void writeAtTopLeft(std::string_view cp437) {
    platform::Video& video = machine().video();
    video.setCursorPosition(0, 0);
    for (char character : cp437) video.teletype(static_cast<std::uint8_t>(character), labelColour);
}

// The pointer where the driver last reported it: for a move, where it went; for a click, where
// the button was let go.
int pointerX() {
    return shell::mouseState().mouseLastX;
}

int pointerY() {
    return shell::mouseState().mouseLastY;
}

void showLabelNearPointer(const PhotoLabels& labels) {
    writeAtTopLeft(std::string(labelTextLength, ' '));
    if (const PhotoLabel* label = labelNear(labels, pointerX(), pointerY()))
        writeAtTopLeft(std::string(label->text.bytes.begin(), label->text.bytes.end()));
}

// The text typed at the top-left corner: Esc as the first key leaves it empty; any other key
// begins the line.
std::string typedText() {
    machine().video().setCursorPosition(0, 0);
    machine().discardKeys();
    while (!machine().keyPressed()) machine().pauseMs(keyWaitStepMs);
    if (auto head = machine().peekKey(); head && head->character == platform::keys::escape) {
        machine().readKey();
        return {};
    }
    screen().textColor(labelColour);
    return machine().readLine(labelTextLength);
}

void placeLabel(PhotoLabels& labels) {
    const int x = pointerX(), y = pointerY();
    shell::beep(600, 60);
    const std::string text = typedText();
    shell::beep(1000, 50);
    storeLabel(labels, text, x, y);
    machine().discardKeys();
}

}  // namespace

bool runLabelMode(PhotoLabels& labels) {
    shell::mouseMoveTo(200, 20);
    shell::mouseShow();
    bool changed = false;
    // Each pass polls the keyboard and the pointer four times, and a right click is taken up
    // before the pointer is asked anything more, so the keys typed after it reach the text.
    for (;;) {
        if (machine().keyPressed()) {
            const std::uint8_t key = machine().readKey();
            if (key == 0) {
                machine().readKey();
            } else if (key == platform::keys::escape || key == platform::keys::space) {
                return changed;
            }
        }
        if (shell::leftReleased()) return changed;
        if (shell::rightReleased()) {
            placeLabel(labels);
            changed = true;
        }
        if (shell::mouseMoved()) showLabelNearPointer(labels);
    }
}

}  // namespace genealogy
