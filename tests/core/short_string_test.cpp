/*
 * Checks two fixed-size texts: the name field, 30 bytes padded with blanks and compared whole, and
 * ShortString, where a length byte tells how many of the stored bytes count. Reading and comparing
 * must hold to the capacity even when the length byte exceeds it.
 */
#include "core/short_string.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

TEST(NameField, IsPaddedOrCutToThirtyBytes) {
    EXPECT_EQ(core::nameFieldText(core::toNameField("ANNA")), "ANNA" + std::string(26, ' '));
    const std::string tooLong(35, 'X');
    EXPECT_EQ(core::nameFieldText(core::toNameField(tooLong)), std::string(30, 'X'));
}

TEST(NameField, FirstByteBlankMeansEmpty) {
    EXPECT_TRUE(core::isBlankName(core::blankNameField()));
    // Only the first byte is looked at, so a name after a leading blank counts as empty too.
    EXPECT_TRUE(core::isBlankName(core::toNameField(" ANNA")));
    EXPECT_FALSE(core::isBlankName(core::toNameField("ANNA")));
}

TEST(NameField, ComparesWholeFieldCaseSensitively) {
    EXPECT_EQ(core::toNameField("ANNA"),
              core::toNameField("ANNA   "));  // padding makes them the same field
    EXPECT_NE(core::toNameField("ANNA"), core::toNameField("Anna"));
    EXPECT_NE(core::toNameField("ANNA"), core::toNameField(" ANNA"));
}

TEST(ShortString, SetCutsAtCapacity) {
    core::ShortString<12> date{};
    date.set("1.2.1900");
    EXPECT_EQ(date.length, 8);
    EXPECT_EQ(date.text(), "1.2.1900");
    // Of these 15 characters the first 12 are kept, and the length becomes 12.
    date.set("12.12.1900 noon");
    EXPECT_EQ(date.length, 12);
    EXPECT_EQ(date.text(), "12.12.1900 n");
}

TEST(ShortString, TextClampsALengthByteAboveCapacity) {
    core::ShortString<12> date;
    date.bytes.fill('9');
    // The lengths run from the first one above the capacity to the largest a byte can hold; set
    // never stores such a length.
    for (const int storedLength : {13, 200, 255}) {
        SCOPED_TRACE(storedLength);
        date.length = static_cast<std::uint8_t>(storedLength);
        EXPECT_EQ(date.textLength(), 12u);
        EXPECT_EQ(date.text(), std::string(12, '9'));
    }
}

TEST(ShortString, EqualityIgnoresBytesPastTheLength) {
    core::ShortString<12> first;
    core::ShortString<12> second;
    // Different bytes behind the four that set writes would show up if the comparison went past
    // the length.
    first.bytes.fill('a');
    second.bytes.fill('b');
    first.set("1900");
    second.set("1900");
    EXPECT_EQ(first, second);
    second.set("190");
    EXPECT_NE(first, second);
    // Clamped lengths compare as the capacity.
    first.fillWithBlanks();
    second.fillWithBlanks();
    // 99 is read as 12, so both texts are 12 blanks.
    second.length = 99;
    EXPECT_EQ(first, second);
}

TEST(ShortString, FillWithBlanksIsFullLength) {
    core::ShortString<80> line{};
    line.fillWithBlanks();
    EXPECT_EQ(line.length, 80);
    EXPECT_EQ(line.text(), std::string(80, ' '));
}

}  // namespace
}  // namespace core
