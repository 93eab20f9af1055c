#include "view/text_screens.h"

#include "shell/bilingual.h"
#include "shell/program_hooks.h"

namespace view {

using platform::machine;
using shell::say;

void toTextMode() {
    machine().graphics().restoreTextMode();
}

bool toGraphicsMode() {
    platform::Graphics& graphics = machine().graphics();
    graphics.setGraphicsMode(graphics.mode());
    return graphics.result() == platform::graphicsError::ok;
}

void helpFromView() {
    if (core::state().helpAvailable) shell::runHook(shell::hooks().helpScreen);
}

std::string childListHeading(bool fiveBranchView) {
    return say(fiveBranchView ? core::traits().childListHeadingFive
                              : core::traits().childListHeadingNine);
}

std::uint8_t readViewKey() {
    // A first byte of 0 announces an extended key. Its second byte has to be read in the same
    // call, or the next call would take it for a key of its own.
    std::uint8_t key = machine().readKey();
    return key == 0 ? machine().readKey() : key;
}

void waitForRightRelease(bool keyEnds) {
    while (!shell::rightReleased()) {
        if (!shell::mouseRightDown()) {
            // Let go as the button was asked: the release is taken up, or the next screen
            // would find it.
            shell::rightReleased();
            return;
        }
        if (keyEnds && machine().keyPressed()) return;
    }
}

}  // namespace view
