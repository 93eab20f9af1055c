/*
 * Tests the bounded key buffer and the reading built on it: single keys, peeking, discarding and
 * line input with its echo on the console. The tests using the shared machine feed its buffer
 * directly, so the fixture resets that machine before each one.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include "platform/machine.h"

namespace platform {
namespace {

class KeyboardTest : public ::testing::Test {
  protected:
    void SetUp() override { machine().reset(); }
    Machine& pc = machine();
};

TEST_F(KeyboardTest, TheBufferHoldsFifteenKeysAndDropsTheSixteenth) {
    KeyboardBuffer buffer;
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(buffer.push({static_cast<std::uint8_t>('a' + i), 0}));
    EXPECT_FALSE(buffer.push({'z', 0}));
    EXPECT_EQ(buffer.size(), 15);
    EXPECT_EQ(buffer.pop()->character, 'a');
    // Popping one key freed a place, so z now fits.
    EXPECT_TRUE(buffer.push({'z', 0}));
}

TEST_F(KeyboardTest, AnExtendedKeyReadsAsZeroThenItsScanCode) {
    pc.keyboard().push({0, scan::f9});
    pc.keyboard().push({'x', 45});
    EXPECT_TRUE(pc.keyPressed());
    EXPECT_EQ(pc.readKey(), 0);
    EXPECT_TRUE(pc.keyPressed());
    // F9's scan code, held back when the first read returned 0; x must wait until it is taken.
    EXPECT_EQ(pc.readKey(), 67);
    EXPECT_EQ(pc.readKey(), 'x');
    EXPECT_FALSE(pc.keyPressed());
}

TEST_F(KeyboardTest, PeekSeesTheHeadWithoutTakingIt) {
    pc.keyboard().push({27, scan::escape});
    auto head = pc.peekKey();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->character, 27);
    EXPECT_EQ(head->scanCode, 1);
    EXPECT_TRUE(pc.keyPressed());
    pc.consumeHeadKey();
    EXPECT_FALSE(pc.keyPressed());
    EXPECT_FALSE(pc.peekKey());
}

TEST_F(KeyboardTest, DiscardDropsWaitingKeysAndAPendingScanCode) {
    pc.keyboard().push({0, scan::up});
    pc.keyboard().push({'a', 30});
    EXPECT_EQ(pc.readKey(), 0);
    // At this point Up's scan code is pending outside the buffer and a is still in it, so both
    // have to go.
    pc.discardKeys();
    EXPECT_FALSE(pc.keyPressed());
}

TEST_F(KeyboardTest, LineInputEchoesEditsAndKeepsAtMostItsLength) {
    // Types abc, a backspace, then def: ab grows to abde, and f is refused at four characters.
    for (int c : {97, 98, 99, 8, 100, 101, 102})
        pc.keyboard().push({static_cast<std::uint8_t>(c), 0});
    pc.keyboard().push({0, scan::left});  // extended keys have no place in a line
    pc.keyboard().push({13, scan::enter});
    pc.console().gotoXY(5, 2);
    EXPECT_EQ(pc.readLine(4), "abde");
    // Column 5 is index 4, and the trailing blank shows that f was not echoed.
    EXPECT_EQ(pc.console().rowText(2).substr(4, 5), "abde ");
    EXPECT_EQ(pc.console().whereY(), 3);
    EXPECT_EQ(pc.console().whereX(), 1);
}

}  // namespace
}  // namespace platform
