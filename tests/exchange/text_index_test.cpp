#include "exchange/text_index.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace exchange {
namespace {

// Every kind of text, serial numbers and others, short and long, finds the number it was
// added with, and a text added twice keeps its first number.
TEST(TextIndex, EveryTextFindsItsNumber) {
    std::deque<std::string> texts = {
        "I1",    "I01", "I001",     "F1",    "I0",           "@",
        "I",     "12",  "I12X",     "ABCD1", "I99999999999", "a long name of thirty bytes..",
        "short", "I1 ", "I4000000", "N1",    "S1",           "R1",
        "U1",    "O1",  "T1",       "X1",    "Y1",           "Z1",
    };
    TextIndex index(4);
    for (std::size_t number = 0; number < texts.size(); ++number)
        EXPECT_EQ(index.insert(texts[number], number), number) << texts[number];
    for (std::size_t number = 0; number < texts.size(); ++number)
        EXPECT_EQ(index.find(texts[number]), number) << texts[number];
    EXPECT_EQ(index.insert("I01", 99), 1u);
    for (const char* missing : {"I2", "I0001", "F01", "", "a long name of thirty bytes.!"})
        EXPECT_FALSE(index.find(missing)) << missing;
}

TEST(TextIndex, ManyTextsGrowTheTable) {
    std::deque<std::string> texts;
    TextIndex index;
    for (std::size_t number = 0; number < 50000; ++number) {
        texts.push_back(number % 2 ? "P" + std::to_string(number)
                                   : "name " + std::to_string(number));
        index.insert(texts.back(), number);
    }
    for (std::size_t number = 0; number < texts.size(); ++number)
        ASSERT_EQ(index.find(texts[number]), number) << texts[number];
}

}  // namespace
}  // namespace exchange
