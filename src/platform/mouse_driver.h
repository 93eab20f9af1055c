#pragma once
// An emulation of the mouse driver's published functions: reset, show and hide with the
// driver's hide counter, position and buttons, ranges, the text pointer masks, the graphics
// pointer shape and a user event handler called on every event in its mask. The front end
// feeds it moves and button changes; it draws the pointer from the state kept here.
#include <array>
#include <cstdint>
#include <functional>

namespace platform {

// Condition bits, as the driver passes them to the event handler.
namespace mouseEvent {
constexpr std::uint16_t moved = 1, leftPressed = 2, leftReleased = 4, rightPressed = 8,
                        rightReleased = 16, middlePressed = 32, middleReleased = 64;
}

enum class MouseButton { left = 0, right = 1, middle = 2 };

struct GraphicsPointerShape {
    std::array<std::uint16_t, 16> screenMask{};
    std::array<std::uint16_t, 16> cursorMask{};
    int hotSpotX = 0, hotSpotY = 0;
};

using MouseHandler =
    std::function<void(std::uint16_t conditions, std::uint16_t buttons, int x, int y)>;

class MouseDriver {
  public:
    struct ResetResult {
        bool present = false;
        int buttons = 0;
    };
    struct Status {
        std::uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
        int x = 0, y = 0;
    };

    // Whether a driver is installed at all (--no-mouse installs none).
    void setInstalled(bool installed) { installed_ = installed; }
    bool installed() const { return installed_; }
    // The size of the virtual screen the pointer moves on, set by the video mode.
    void setScreenSize(int width, int height);

    ResetResult reset();                                                      // function 0
    void show();                                                              // function 1
    void hide();                                                              // function 2
    Status status() const;                                                    // function 3
    void moveTo(int x, int y);                                                // function 4
    void setHorizontalRange(int minimum, int maximum);                        // function 7
    void setVerticalRange(int minimum, int maximum);                          // function 8
    void setGraphicsShape(const GraphicsPointerShape& shape);                 // function 9
    void setTextPointer(std::uint16_t screenMask, std::uint16_t cursorMask);  // function 10
    void setHandler(std::uint16_t mask, MouseHandler handler);                // function 12

    bool visible() const { return installed_ && hideCounter_ >= 0; }
    int hideCounter() const { return hideCounter_; }
    std::uint16_t textScreenMask() const { return textScreenMask_; }
    std::uint16_t textCursorMask() const { return textCursorMask_; }
    const GraphicsPointerShape& graphicsShape() const { return shape_; }

    // Input from the front end, in the driver's coordinates. Positions are confined to the
    // ranges; each change reaches the handler when its condition is in the mask.
    void userMove(int x, int y);
    void userPress(MouseButton button);
    void userRelease(MouseButton button);

  private:
    void notify(std::uint16_t conditions);

    bool installed_ = true;
    int screenWidth_ = 640, screenHeight_ = 200;
    int hideCounter_ = -1;
    int x_ = 320, y_ = 100;
    std::uint16_t buttons_ = 0;
    int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 199;
    std::uint16_t textScreenMask_ = 0x77FF, textCursorMask_ = 0x7700;
    GraphicsPointerShape shape_{};
    std::uint16_t handlerMask_ = 0;
    MouseHandler handler_;
};

}  // namespace platform
