/*
 * Turns each SDL event into calls on the machine and tells the caller whether the program got
 * input. A key press reaches keyDown first and may then bring a text event to textInput; keyDown
 * either pushes the key itself or leaves it to the text, and the two member fields carry that
 * choice from one call to the next. Events must therefore be handled in the order SDL queued them.
 */
#include "platform/sdl/window_input.h"

#include <optional>

#include "platform/sdl/keymap.h"
#include "platform/sdl/presentation_geometry.h"

namespace platform {
namespace {

std::optional<MouseButton> mouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool WindowInput::handle(const SDL_Event& event, Machine& machine, WindowPresenter& presenter) {
    switch (event.type) {
        case SDL_QUIT:
            machine.requestQuit();
            return true;
        case SDL_KEYDOWN:
            return keyDown(event.key, machine, presenter);
        case SDL_KEYUP:
            // Text that arrives later without a key-down of its own, as from an input method, must
            // not be taken for a key already delivered.
            keyDownDelivered_ = false;
            return false;
        case SDL_TEXTINPUT:
            return textInput(event.text.text, machine);
        case SDL_MOUSEMOTION:
            // Counts as input even when the position maps to nothing and the driver is left as it
            // was.
            movePointer(event.motion.x, event.motion.y, machine, presenter);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            auto button = mouseButtonOf(event.button.button);
            if (!button) return false;
            // The button changes where the event happened, even when no move came before.
            movePointer(event.button.x, event.button.y, machine, presenter);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                machine.mouse().userPress(*button);
            else
                machine.mouse().userRelease(*button);
            return true;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    machine.requestQuit();
                    return true;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                    presenter.redraw();
                    return false;
                default:
                    return false;
            }
        default:
            return false;
    }
}

bool WindowInput::keyDown(const SDL_KeyboardEvent& event, Machine& machine,
                          WindowPresenter& presenter) {
    SDL_Keycode keycode = event.keysym.sym;
    auto modifiers = static_cast<std::uint16_t>(event.keysym.mod);
    bool enter = keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER;
    // Both are reset first: a key that typed nothing, such as Shift, would otherwise lend its scan
    // code to the next key's text.
    textScanCode_ = 0;
    keyDownDelivered_ = false;
    if (enter && (modifiers & KMOD_ALT)) {
        // A held Alt+Enter repeats its key-down; the repeats are swallowed but must not flip the
        // window back and forth.
        if (!event.repeat) presenter.toggleFullScreen();
        keyDownDelivered_ = true;
        return false;
    }
    if (auto key = keyOfKeyDown(keycode, event.keysym.scancode, modifiers)) {
        keyDownDelivered_ = true;
        machine.keyboard().push(*key);  // a full buffer drops the key, as the BIOS did
        return true;
    }
    textScanCode_ = pcScanCodeOf(event.keysym.scancode);
    return false;
}

bool WindowInput::textInput(const char* text, Machine& machine) {
    if (keyDownDelivered_) return false;
    auto keys = keysOfText(text, textScanCode_);
    // Used once, so further text without a new key-down is translated with scan code 0.
    textScanCode_ = 0;
    for (const Key& key : keys) machine.keyboard().push(key);
    return !keys.empty();
}

void WindowInput::movePointer(int windowX, int windowY, Machine& machine,
                              const WindowPresenter& presenter) {
    // The space is worked out for each move, since the program may have changed the video mode.
    auto position = presenter.pointerPositionOf(windowX, windowY, pointerSpace(machine.video()));
    if (position) machine.mouse().userMove(position->x, position->y);
}

}  // namespace platform
