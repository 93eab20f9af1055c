/*
 * Compares the content's generation, the pointer and the blink phase with those of the last
 * refresh, so look() must have run on the content before stale() can notice a screen write.
 */
#include "platform/sdl/screen_refresh.h"

namespace platform {

ScreenRefresh::PointerLook ScreenRefresh::pointerLookOf(MouseDriver& mouse) {
    PointerLook look;
    look.visible = mouse.visible();
    // A hidden pointer keeps the default fields, so moving it unseen makes nothing stale.
    if (!look.visible) return look;
    MouseDriver::Status status = mouse.status();
    look.x = status.x;
    look.y = status.y;
    look.textScreenMask = mouse.textScreenMask();
    look.textCursorMask = mouse.textCursorMask();
    const GraphicsPointerShape& shape = mouse.graphicsShape();
    look.screenMask = shape.screenMask;
    look.cursorMask = shape.cursorMask;
    look.hotSpotX = shape.hotSpotX;
    look.hotSpotY = shape.hotSpotY;
    return look;
}

bool ScreenRefresh::stale(Machine& machine, const ScreenContent& content, bool blinkVisible) const {
    if (!shownAnything_) return true;
    bool blinkMatters = content.blinks();
    return content.generation() != shownGeneration_ ||
           pointerLookOf(machine.mouse()) != shownPointer_ ||
           (blinkMatters && blinkVisible != shownBlinkVisible_);
}

void ScreenRefresh::refresh(Machine& machine, const ScreenContent& content, bool blinkVisible,
                            WindowPresenter& presenter) {
    // The state is recorded even if the renderer finds nothing changed; otherwise stale() would
    // stay true and the next check would ask for another render.
    shownAnything_ = true;
    shownGeneration_ = content.generation();
    shownPointer_ = pointerLookOf(machine.mouse());
    shownBlinkVisible_ = blinkVisible;
    ImageRectangle changed = renderer_.update(machine.video(), machine.mouse(), blinkVisible);
    if (!changed.empty()) presenter.show(renderer_.image(), changed);
}

}  // namespace platform
