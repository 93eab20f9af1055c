#pragma once
// What the editing commands of both views share: their prompts drawn on the graphics screen,
// the wait for the click that picks a node, and the pointer put in the middle of the screen.
#include <functional>
#include <optional>
#include <string_view>

#include "core/program_state.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "shell/mouse.h"
#include "view/text_screens.h"

namespace view {

// A prompt in the graphics library's default font at size 1, in the current colour.
void writePrompt(int x, int y, std::string_view cp437);

// Text in the current text style, in a colour that stays the current one.
void writeInColour(int x, int y, int colour, std::string_view cp437);

// The pointer shown, in the middle of the program's extent of the screen.
inline void pointerToMiddle() {
    shell::mouseShow();
    shell::mouseMoveTo(core::state().screenMaxX / 2, core::state().screenMaxY / 2);
}

// Waits for a left click and returns the area under it; every key typed meanwhile is read and
// dropped, and Esc ends the wait with nothing.
template <typename Screen>
std::optional<int> waitForClickOn(const Screen& screen) {
    for (;;) {
        if (platform::machine().keyPressed() && readViewKey() == platform::keys::escape)
            return std::nullopt;
        if (shell::leftReleased()) return screen.hitTest(shell::mouseX(), shell::mouseY());
    }
}

// Runs `read`, a line input, with what it echoes on the graphics screen right after a prompt
// written at (x, y) in the current text style: the BIOS cursor is put in the character cell
// after the prompt's end, and the echo takes the current colour.
void readAfterPrompt(int x, int y, std::string_view prompt, const std::function<void()>& read);

// A name read with the name input into a field of 30 blanks, echoed after such a prompt.
core::NameField typedName(int x, int y, std::string_view prompt);

}  // namespace view
