/*
 * Works a MouseDriver from both sides and checks what comes out. The user... calls stand in for
 * the hardware, while show(), hide(), the ranges and the handler are the program's side. Results
 * are read through visible(), status() and the events the handler collects, and every test builds
 * its own driver, so no state carries over.
 */
#include "platform/mouse_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(MouseDriver, ShowAndHideCountLikeTheDriver) {
    MouseDriver mouse;
    mouse.reset();
    EXPECT_FALSE(mouse.visible());
    mouse.show();
    EXPECT_TRUE(mouse.visible());
    mouse.show();  // the counter stops at zero
    mouse.hide();
    EXPECT_FALSE(mouse.visible());
    // The count goes from one below zero to two below, so the next show() still leaves the pointer
    // hidden and only the second brings it back.
    mouse.hide();
    mouse.show();
    EXPECT_FALSE(mouse.visible());
    mouse.show();
    EXPECT_TRUE(mouse.visible());
    mouse.reset();
    EXPECT_FALSE(mouse.visible());
}

TEST(MouseDriver, TheHandlerHearsOnlyEventsInItsMask) {
    MouseDriver mouse;
    mouse.reset();
    std::vector<std::uint16_t> heard;
    mouse.setHandler(
        mouseEvent::leftReleased | mouseEvent::moved,
        [&](std::uint16_t conditions, std::uint16_t, int, int) { heard.push_back(conditions); });
    // Four user actions give two calls: both presses fall outside the mask.
    mouse.userMove(10, 20);
    mouse.userPress(MouseButton::left);
    mouse.userRelease(MouseButton::left);
    mouse.userPress(MouseButton::right);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], mouseEvent::moved);
    EXPECT_EQ(heard[1], mouseEvent::leftReleased);
}

TEST(MouseDriver, PositionsStayInTheRanges) {
    MouseDriver mouse;
    mouse.setScreenSize(640, 200);
    mouse.reset();
    mouse.setHorizontalRange(8, 639);
    mouse.setVerticalRange(0, 100);
    // Both coordinates miss their range: x 0 is raised to 8 and y 500 is lowered to 100.
    mouse.userMove(0, 500);
    EXPECT_EQ(mouse.status().x, 8);
    EXPECT_EQ(mouse.status().y, 100);
    mouse.userPress(MouseButton::middle);
    EXPECT_EQ(mouse.status().buttons, 4);
}

TEST(MouseDriver, WithoutADriverNothingAnswers) {
    MouseDriver mouse;
    mouse.setInstalled(false);
    EXPECT_FALSE(mouse.reset().present);
    mouse.show();
    EXPECT_FALSE(mouse.visible());
    mouse.userPress(MouseButton::left);
    EXPECT_EQ(mouse.status().buttons, 0);
}

}  // namespace
}  // namespace platform
