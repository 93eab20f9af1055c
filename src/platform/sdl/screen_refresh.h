#pragma once
// Knows what the window shows and whether the machine's screen may look different now: the
// screen's content, the drawn pointer, and the blink phase when text blinks. A new picture
// is rendered only then, and sent to the window only when it really differs.
#include <array>
#include <cstdint>

#include "platform/machine.h"
#include "platform/screen_renderer.h"
#include "platform/sdl/screen_content.h"
#include "platform/sdl/window_presenter.h"

namespace platform {

class ScreenRefresh {
  public:
    bool stale(Machine& machine, const ScreenContent& content, bool blinkVisible) const;
    // Brings the picture up to date and shows the part of it that changed.
    void refresh(Machine& machine, const ScreenContent& content, bool blinkVisible,
                 WindowPresenter& presenter);

  private:
    // What of the mouse driver's state shows in the picture.
    struct PointerLook {
        bool visible = false;
        int x = 0, y = 0;
        std::uint16_t textScreenMask = 0, textCursorMask = 0;
        std::array<std::uint16_t, 16> screenMask{}, cursorMask{};
        int hotSpotX = 0, hotSpotY = 0;
        friend bool operator==(const PointerLook&, const PointerLook&) = default;
    };
    static PointerLook pointerLookOf(MouseDriver& mouse);

    bool shownAnything_ = false;
    std::uint64_t shownGeneration_ = 0;
    PointerLook shownPointer_{};
    bool shownBlinkVisible_ = true;
    ScreenRenderer renderer_;
};

}  // namespace platform
