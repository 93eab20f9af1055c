#pragma once
// What the person does in the window, given to the machine: keys into the BIOS keyboard
// buffer, pointer moves and buttons to the mouse driver, the close button as a request to
// quit. Alt+Enter switches between window and full screen and reaches no program.
#include <SDL_events.h>

#include <cstdint>

#include "platform/machine.h"
#include "platform/sdl/window_presenter.h"

namespace platform {

class WindowInput {
  public:
    // Handles one event; true when it was input for the program (a key, the pointer, a quit
    // request), false for events only the window cares about.
    bool handle(const SDL_Event& event, Machine& machine, WindowPresenter& presenter);

  private:
    bool keyDown(const SDL_KeyboardEvent& event, Machine& machine, WindowPresenter& presenter);
    bool textInput(const char* text, Machine& machine);
    void movePointer(int windowX, int windowY, Machine& machine, const WindowPresenter& presenter);

    // The scan code of the last key pressed that left its character to text input; the text
    // event that follows carries it.
    std::uint8_t textScanCode_ = 0;
    // The key held down now was delivered from its key-down, so text it also types (a keypad
    // digit while SDL's Num Lock state lags behind the keyboard's) is the same key again.
    bool keyDownDelivered_ = false;
};

}  // namespace platform
