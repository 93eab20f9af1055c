#include "shell/mouse.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/fresh_start.h"

namespace {

using platform::MouseButton;

platform::MouseDriver& driver() {
    return platform::machine().mouse();
}

void clickAt(int x, int y) {
    driver().userMove(x, y);
    driver().userPress(MouseButton::left);
    driver().userRelease(MouseButton::left);
}

TEST(MouseModule, StartsWithTheHandTheTextPointerAndEveryEvent) {
    testsupport::freshStart(core::Program::kantelvo);
    EXPECT_TRUE(core::state().mousePresent);
    EXPECT_EQ(shell::mouseState().mouseButtonCount, 2);
    EXPECT_EQ(shell::mouseState().eventMask, 127);
    const platform::GraphicsPointerShape& hand = driver().graphicsShape();
    // The finger tip: the top row is clear, the second row's two set cursor bits stand in
    // columns 4 and 5, and the hot spot is five pixels right of the shape's left edge.
    EXPECT_EQ(hand.hotSpotX, 5);
    EXPECT_EQ(hand.hotSpotY, 0);
    EXPECT_EQ(hand.screenMask[0], 0xFFFF);
    EXPECT_EQ(hand.cursorMask[1], 0x0C00);
    EXPECT_EQ(hand.cursorMask[15], 0x3FFC);
    EXPECT_EQ(driver().textScreenMask(), 0xFFFF);
    EXPECT_EQ(driver().textCursorMask(), 0x7700);
    // The handler hears moves and the middle button too.
    driver().userMove(10, 20);
    driver().userPress(MouseButton::middle);
    EXPECT_EQ(shell::mouseState().mouseEvents, 1 | 32);
    EXPECT_EQ(shell::mouseState().mouseLastButtons, 4);
    EXPECT_EQ(shell::mouseState().mouseLastX, 10);
    EXPECT_EQ(shell::mouseState().mouseLastY, 20);
}

TEST(MouseModule, ClicksBetweenTwoLooksCountAsOneAndOtherEventsStay) {
    testsupport::freshStart(core::Program::saldoma);
    clickAt(100, 50);
    clickAt(200, 60);
    driver().userPress(MouseButton::right);
    EXPECT_TRUE(shell::leftPressed());
    EXPECT_TRUE(shell::leftReleased());
    EXPECT_FALSE(shell::leftReleased());
    EXPECT_FALSE(shell::leftPressed());
    EXPECT_FALSE(shell::rightReleased());
    EXPECT_TRUE(shell::rightPressed());
    EXPECT_FALSE(shell::rightPressed());
    // The middle press has no query of its own: its bit stays until the events are dropped.
    driver().userPress(MouseButton::middle);
    driver().userRelease(MouseButton::middle);
    EXPECT_TRUE(shell::middleReleased());
    EXPECT_EQ(shell::mouseState().mouseEvents & 32, 32);
    shell::clearMouseEvents();
    EXPECT_EQ(shell::mouseState().mouseEvents, 0);
    EXPECT_EQ(shell::mouseState().mouseLastButtons, 0);
}

TEST(MouseModule, InRectTakesTheLastReportedPositionEdgesIncluded) {
    testsupport::freshStart(core::Program::kantelvo);
    driver().userMove(100, 50);
    EXPECT_TRUE(shell::mouseInRect(100, 50, 100, 50));
    EXPECT_TRUE(shell::mouseInRect(90, 40, 100, 50));
    EXPECT_FALSE(shell::mouseInRect(101, 40, 110, 60));
    EXPECT_FALSE(shell::mouseInRect(90, 51, 110, 60));
    // x2 below x1 holds no point; compared unsigned, a negative corner is a large one.
    EXPECT_FALSE(shell::mouseInRect(110, 40, 90, 60));
    EXPECT_FALSE(shell::mouseInRect(-1, 0, 639, 479));
    // A position taken with function 3 follows the pointer; the last reported one is the
    // handler's.
    driver().moveTo(300, 150);
    EXPECT_EQ(shell::mouseX(), 300);
    EXPECT_EQ(shell::mouseY(), 150);
    EXPECT_TRUE(shell::mouseInRect(100, 50, 100, 50));
}

TEST(MouseModule, WithoutADriverNothingChangesAndNoClickComes) {
    platform::machine().reset();
    core::resetState(core::Program::kantelvo);
    driver().setInstalled(false);
    shell::mouseInit();
    EXPECT_FALSE(core::state().mousePresent);
    shell::mouseShow();
    EXPECT_FALSE(driver().visible());
    shell::mouseMoveTo(10, 10);
    shell::mouseShape(0);
    EXPECT_NE(driver().graphicsShape().hotSpotX, 5);
    clickAt(10, 10);
    EXPECT_FALSE(shell::leftReleased());
    EXPECT_FALSE(shell::mouseLeftDown());
}

TEST(MouseModule, DoneLeavesTheDriverResetAndThePointerHidden) {
    testsupport::freshStart(core::Program::kantelvo);
    shell::mouseShow();
    ASSERT_TRUE(driver().visible());
    shell::mouseDone();
    EXPECT_TRUE(core::state().mousePresent);
    EXPECT_FALSE(driver().visible());
    // The reset removed the handler: events no longer reach the module.
    clickAt(30, 30);
    EXPECT_FALSE(shell::leftReleased());
}

}  // namespace
