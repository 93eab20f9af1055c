/*
 * Keeps the state of an emulated mouse: a pointer confined to a settable rectangle, a counter that
 * decides visibility, button bits and one event handler. Program moves, range changes and user
 * moves share one clamp, but only user input goes on to notify the handler, which runs inside that
 * call. A new screen size reaches the position and ranges at the next reset.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

namespace platform {
namespace {
// The driver's default graphics pointer: an arrow with a black outline, hot spot at its tip.
GraphicsPointerShape defaultArrow() {
    GraphicsPointerShape shape;
    shape.screenMask = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
                        0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F};
    shape.cursorMask = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
                        0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};
    return shape;
}
}  // namespace

void MouseDriver::setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

MouseDriver::ResetResult MouseDriver::reset() {
    if (!installed_) return {false, 0};
    hideCounter_ = -1;
    // A 640 by 200 screen gives position 320, 100 and ranges 0 to 639 and 0 to 199. Button bits
    // are left as they are.
    x_ = screenWidth_ / 2;
    y_ = screenHeight_ / 2;
    minX_ = 0, maxX_ = screenWidth_ - 1, minY_ = 0, maxY_ = screenHeight_ - 1;
    textScreenMask_ = 0x77FF, textCursorMask_ = 0x7700;
    shape_ = defaultArrow();
    handlerMask_ = 0;
    handler_ = nullptr;
    return {true, 2};
}

void MouseDriver::show() {
    // The count stops at 0, so surplus shows are not saved up, whereas hides add up: two hides
    // from 0 need two shows.
    if (hideCounter_ < 0) ++hideCounter_;
}

void MouseDriver::hide() {
    --hideCounter_;
}

MouseDriver::Status MouseDriver::status() const {
    if (!installed_) return {};
    return {buttons_, x_, y_};
}

void MouseDriver::moveTo(int x, int y) {
    x_ = std::clamp(x, minX_, maxX_);
    y_ = std::clamp(y, minY_, maxY_);
}

void MouseDriver::setHorizontalRange(int minimum, int maximum) {
    // std::clamp needs the lower bound first, so 500, 100 becomes 100 to 500; moveTo then pulls a
    // pointer at 600 back to 500.
    minX_ = std::min(minimum, maximum);
    maxX_ = std::max(minimum, maximum);
    moveTo(x_, y_);
}

void MouseDriver::setVerticalRange(int minimum, int maximum) {
    minY_ = std::min(minimum, maximum);
    maxY_ = std::max(minimum, maximum);
    moveTo(x_, y_);
}

void MouseDriver::setGraphicsShape(const GraphicsPointerShape& shape) {
    shape_ = shape;
}

void MouseDriver::setTextPointer(std::uint16_t screenMask, std::uint16_t cursorMask) {
    textScreenMask_ = screenMask;
    textCursorMask_ = cursorMask;
}

void MouseDriver::setHandler(std::uint16_t mask, MouseHandler handler) {
    handlerMask_ = mask;
    handler_ = std::move(handler);
}

void MouseDriver::notify(std::uint16_t conditions) {
    if (handler_ && (conditions & handlerMask_))
        handler_(conditions & handlerMask_, buttons_, x_, y_);
}

void MouseDriver::userMove(int x, int y) {
    if (!installed_) return;
    int oldX = x_, oldY = y_;
    moveTo(x, y);
    // Pushing against the edge of a range leaves the clamped position unchanged and raises no
    // event.
    if (x_ != oldX || y_ != oldY) notify(mouseEvent::moved);
}

void MouseDriver::userPress(MouseButton button) {
    if (!installed_) return;
    auto bit = static_cast<std::uint16_t>(1u << static_cast<int>(button));
    // Set before notify, so the handler already sees the button as held.
    buttons_ |= bit;
    static constexpr std::uint16_t pressed[] = {mouseEvent::leftPressed, mouseEvent::rightPressed,
                                                mouseEvent::middlePressed};
    notify(pressed[static_cast<int>(button)]);
}

void MouseDriver::userRelease(MouseButton button) {
    if (!installed_) return;
    auto bit = static_cast<std::uint16_t>(1u << static_cast<int>(button));
    buttons_ &= static_cast<std::uint16_t>(~bit);
    static constexpr std::uint16_t released[] = {
        mouseEvent::leftReleased, mouseEvent::rightReleased, mouseEvent::middleReleased};
    notify(released[static_cast<int>(button)]);
}

}  // namespace platform
