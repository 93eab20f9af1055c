/*
 * Checks conversion between UTF-8 and code page 437: listed characters map to one byte and back,
 * characters without a byte vanish, and carriage return and line feed pass unchanged.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp437, FinnishLettersAndFrameCharactersConvertBothWays) {
    struct Case {
        const char* utf8;
        std::string cp437;
    };
    const Case cases[] = {
        {"ä", "\x84"}, {"ö", "\x94"}, {"å", "\x86"}, {"Ä", "\x8E"}, {"Ö", "\x99"}, {"Å", "\x8F"},
        {"═", "\xCD"}, {"█", "\xDB"}, {"▀", "\xDF"}, {"Ω", "\xEA"}, {"▐", "\xDE"}, {"ABC", "ABC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toCp437(c.utf8), c.cp437) << c.utf8;
        EXPECT_EQ(toUtf8(c.cp437), c.utf8) << c.utf8;
    }
}

TEST(Cp437, CharactersTheCodePageLacksAreDropped) {
    EXPECT_EQ(toCp437("a€b"), "ab");
    // The literal is split because a hex escape swallows following hex digits, and b is one.
    EXPECT_EQ(toCp437("a\xFF"
                      "b"),
              "ab");  // malformed UTF-8
}

TEST(Cp437, ControlBytesSurviveTheRoundTrip) {
    EXPECT_EQ(toUtf8("a\r\nb"), "a\r\nb");
    EXPECT_EQ(toCp437("a\r\nb"), "a\r\nb");
}

}  // namespace
}  // namespace platform
