/*
 * Feeds argument lists to parseOptions() and strings to parseByteCount(). A good list yields
 * options, a bad one yields no options and an error text, so callers must test `options` before
 * using it.
 */
#include <gtest/gtest.h>

#include "platform/launch/launcher.h"

namespace platform {
namespace {

TEST(Options, EveryOptionIsRead) {
    auto parsed =
        parseOptions({"--headless", "--script", "a.script", "--heap-size", "400k", "--printer",
                      "|lp", "--no-mouse", "--adapter", "cga", "--mute", "--scale", "3"});
    // Has to be an ASSERT: the next line dereferences the optional.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const Options& options = *parsed.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptPath, "a.script");
    EXPECT_EQ(options.heapSizeBytes, 409600u);
    EXPECT_EQ(options.printerSink, "|lp");
    EXPECT_TRUE(options.noMouse);
    // Given as "cga" and stored in capitals.
    EXPECT_EQ(options.adapter, "CGA");
    EXPECT_TRUE(options.mute);
    EXPECT_EQ(options.scale, 3);
}

TEST(Options, BadOptionsAreRefusedWithAReason) {
    // Covers an unknown option, options whose value is missing, and values that are not a number,
    // out of range, unknown or empty.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},      {"--heap-size"}, {"--heap-size", "lots"}, {"--scale", "0"},
        {"--adapter", "SVGA"}, {"--script"},    {"--printer", ""},
    };
    for (const auto& arguments : bad) {
        auto parsed = parseOptions(arguments);
        EXPECT_FALSE(parsed.options) << arguments[0];
        EXPECT_FALSE(parsed.error.empty()) << arguments[0];
    }
}

TEST(Options, ByteCountsTakeSuffixes) {
    EXPECT_EQ(parseByteCount("409600"), 409600u);
    EXPECT_EQ(parseByteCount("2M"), 2u * 1024 * 1024);
    EXPECT_EQ(parseByteCount("10k"), 10240u);
    // A suffix needs digits before it, and a sign is refused.
    EXPECT_FALSE(parseByteCount("k"));
    EXPECT_FALSE(parseByteCount("-5"));
}

}  // namespace
}  // namespace platform
