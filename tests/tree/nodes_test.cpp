/*
 * Checks the fixed-size disk records of person and account nodes byte by byte, in both directions.
 * Expected images are built by hand with put() at literal offsets, so an error shared by toRecord
 * and fromRecord cannot hide behind a successful round trip. Text fields with a length byte keep
 * the bytes past that length, and pointers are stored only as present or absent. After reading,
 * the node's pointers are null, and RecordLinks tells whether a first child and a next sibling
 * should follow.
 */
#include "tree/nodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tree {
namespace {

template <std::size_t Size>
using Image = std::array<std::uint8_t, Size>;

// Nothing checks the range: the offset plus the text's length must stay within Size. The text goes
// in without a terminator, so the fill bytes after it remain.
template <std::size_t Size>
void put(Image<Size>& image, std::size_t offset, std::string_view text) {
    std::memcpy(image.data() + offset, text.data(), text.size());
}

template <std::size_t Size>
void put(Image<Size>& image, std::size_t offset, std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + offset);
}

// Lets a call give bytes in braces, such as {0x34, 0x12}, by wrapping them in a span that lasts
// only for the call.
template <std::size_t Size>
void put(Image<Size>& image, std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
    put(image, offset, std::span<const std::uint8_t>(bytes.begin(), bytes.size()));
}

// Reports the first differing offset, which names the misplaced field.
template <std::size_t Size>
void expectSameImage(const Image<Size>& actual, const Image<Size>& expected) {
    // The assertion leaves this helper at the first difference, but not the test that called it.
    // Widening to int makes a failure print numbers instead of characters.
    for (std::size_t offset = 0; offset < Size; ++offset)
        ASSERT_EQ(int{actual[offset]}, int{expected[offset]}) << "at offset " << offset;
}

// A filled person whose every field differs from its neighbours, linked to a parent and a next
// sibling only.
struct FilledPerson : ::testing::Test {
    PersonNode node;
    // Only the addresses of these two nodes matter: a record stores that a link exists, not what
    // it points to, so they need no contents.
    PersonNode parent;
    PersonNode sibling;

    void SetUp() override {
        // Clearing must come first: it blanks the lines and nulls the links that are not set
        // below, which the expected image relies on.
        clearPersonNode(node);
        node.name = core::toNameField("VIRTANEN KALLE");
        node.treeParentName = core::toNameField("VIRTANEN JUHO");
        node.otherParentName = core::toNameField("LAHTI MARIA");
        node.spouseName = core::toNameField("KOSKI AINO");
        node.freeText[0].set("farmer");
        node.freeText[9].set("last line");
        node.dateOfBirth.set("1.2.1900");
        node.dateOfDeath.set("3.4.1980");
        node.parent = &parent;
        node.nextSibling = &sibling;
    }

    // The same person laid out by hand from the record table.
    static Image<personRecordSize> expectedImage() {
        Image<personRecordSize> image;
        image.fill(' ');
        put(image, 0, "VIRTANEN KALLE");
        put(image, 30, "VIRTANEN JUHO");
        put(image, 60, "LAHTI MARIA");
        put(image, 90, "KOSKI AINO");
        for (std::size_t line = 0; line < 10; ++line) image[120 + 81 * line] = 80;
        put(image, 120, {6});
        put(image, 121, "farmer");
        put(image, 120 + 81 * 9, {9});  // offset 849
        put(image, 850, "last line");
        put(image, 930, {8});
        put(image, 931, "1.2.1900");
        put(image, 943, {8});
        put(image, 944, "3.4.1980");
        // A link takes four bytes, low byte first, and is written as 1 when the pointer is set.
        // The four links fill offsets 956 to 971.
        put(image, 956, {1, 0, 0, 0});  // parent
        put(image, 960, {0, 0, 0, 0});  // firstChild
        put(image, 964, {1, 0, 0, 0});  // nextSibling
        put(image, 968, {0, 0, 0, 0});  // prevSibling
        return image;
    }
};

TEST_F(FilledPerson, RecordHasEveryFieldAtItsOffset) {
    Image<personRecordSize> record;
    // A byte that toRecord fails to write keeps 0xEE and shows up as a difference, even where a
    // blank or a zero is expected.
    record.fill(0xEE);
    toRecord(node, record);
    expectSameImage(record, expectedImage());
}

TEST_F(FilledPerson, RecordReadsBackIntoTheSameFields) {
    const Image<personRecordSize> record = expectedImage();
    PersonNode read;
    std::memset(&read, 0xAB, sizeof read);  // stale pointers must not survive
    // The record marks both a parent and a next sibling as present, but only the sibling is
    // reported here. The parent pointer just comes back null: whoever rebuilds the tree has to set
    // it.
    const RecordLinks links = fromRecord(record, read);

    EXPECT_EQ(read.name, node.name);
    EXPECT_EQ(read.treeParentName, node.treeParentName);
    EXPECT_EQ(read.otherParentName, node.otherParentName);
    EXPECT_EQ(read.spouseName, node.spouseName);
    EXPECT_EQ(read.freeText[0].text(), "farmer");
    EXPECT_EQ(read.freeText[5].text(), std::string(80, ' '));
    EXPECT_EQ(read.freeText[9].text(), "last line");
    EXPECT_EQ(read.dateOfBirth.text(), "1.2.1900");
    EXPECT_EQ(read.dateOfDeath.text(), "3.4.1980");
    EXPECT_FALSE(links.firstChild);
    EXPECT_TRUE(links.nextSibling);
    EXPECT_EQ(read.parent, nullptr);
    EXPECT_EQ(read.firstChild, nullptr);
    EXPECT_EQ(read.nextSibling, nullptr);
    EXPECT_EQ(read.prevSibling, nullptr);
}

// A record of arbitrary bytes with its link fields zero: every byte, over-long length bytes and
// the tails past each length included, must come back unchanged.
template <std::size_t Size>
Image<Size> arbitraryRecord(std::initializer_list<std::size_t> linkOffsets) {
    Image<Size> image;
    for (std::size_t offset = 0; offset < Size; ++offset)
        image[offset] = static_cast<std::uint8_t>(offset * 37 + 11);
    // The links must be zero for a round trip: fromRecord leaves null pointers, which toRecord
    // writes as zeros, so a non-zero link would not come back.
    for (std::size_t link : linkOffsets) put(image, link, {0, 0, 0, 0});
    return image;
}

// Offset 930 holds (930 * 37 + 11) mod 256 = 117 as the length of a 12-character date. text()
// stops at 12, while the stored length stays 117 so that it can be written back unchanged.
TEST(PersonRecord, RoundTripKeepsEveryByte) {
    const auto record = arbitraryRecord<personRecordSize>({956, 960, 964, 968});
    PersonNode node;
    fromRecord(record, node);
    EXPECT_GT(node.dateOfBirth.length, 12);  // the pattern puts an over-long length there
    EXPECT_EQ(node.dateOfBirth.text().size(), 12u);
    Image<personRecordSize> written;
    toRecord(node, written);
    expectSameImage(written, record);
}

// Offset 48 gets 251 as the length of the 30-character explanation, so an over-long length is
// covered here too.
TEST(AccountRecord, RoundTripKeepsEveryByte) {
    const auto record = arbitraryRecord<accountRecordSize>({85, 89, 93, 97});
    AccountNode node;
    fromRecord(record, node);
    Image<accountRecordSize> written;
    toRecord(node, written);
    expectSameImage(written, record);
}

// All four bytes have to be looked at: a test of the low byte or the low 16 bits alone would miss
// {0, 0, 0, 0x80} and lose a whole branch on loading.
TEST(PersonRecord, AnyNonZeroLinkByteCountsAsPresent) {
    const struct {
        std::array<std::uint8_t, 4> stored;
        bool present;
    } cases[] = {
        {{0, 0, 0, 0}, false},
        {{1, 0, 0, 0}, true},
        {{0x78, 0x56, 0x34, 0x12}, true},  // an offset and segment as a 16-bit run stored them
        {{0, 0, 0, 0x80}, true},           // only the top byte set
    };
    for (const auto& link : cases) {
        SCOPED_TRACE(testing::Message() << "present " << link.present);
        Image<personRecordSize> record;
        PersonNode blankNode;
        clearPersonNode(blankNode);
        toRecord(blankNode, record);
        put(record, 960, link.stored);
        put(record, 964, link.stored);
        PersonNode node;
        const RecordLinks links = fromRecord(record, node);
        EXPECT_EQ(links.firstChild, link.present);
        EXPECT_EQ(links.nextSibling, link.present);
    }
}

TEST(PersonNode, ClearedNodeIsBlank) {
    PersonNode node;
    // Garbage in every byte first, so a field that clearPersonNode skips cannot pass as blank by
    // chance.
    std::memset(&node, 0xAB, sizeof node);
    clearPersonNode(node);
    EXPECT_TRUE(core::isBlankName(node.name));
    EXPECT_EQ(node.dateOfDeath.text(), std::string(12, ' '));
    EXPECT_EQ(node.parent, nullptr);
    EXPECT_EQ(node.firstChild, nullptr);
    EXPECT_EQ(node.nextSibling, nullptr);
    EXPECT_EQ(node.prevSibling, nullptr);

    Image<personRecordSize> expected;
    expected.fill(' ');
    for (std::size_t line = 0; line < 10; ++line) expected[120 + 81 * line] = 80;
    // A cleared date is 12 blanks with length 12, not an empty string, which is why text() above
    // gives 12 blanks.
    expected[930] = 12;
    expected[943] = 12;
    put(expected, 956, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Image<personRecordSize> record;
    toRecord(node, record);
    expectSameImage(record, expected);
}

TEST(AccountNode, RecordHasEveryFieldAtItsOffset) {
    AccountNode parent;
    AccountNode child;
    AccountNode node;
    clearAccountNode(node, 5, 3);
    node.receiptNumber = 0x1234;
    node.title = core::toNameField("RENT");
    node.explanation.set("March");
    // Given as raw bytes so that this test does not depend on the conversion from double. The six
    // bytes must reach offset 79 in the same order.
    node.sum = Real48{{0x8B, 0x00, 0x00, 0x00, 0x50, 0x1A}};  // 1234.5
    node.parent = &parent;
    node.firstChild = &child;

    Image<accountRecordSize> expected;
    expected.fill(' ');
    put(expected, 0, {3});
    put(expected, 1, "5.3");
    put(expected, 16, {0x34, 0x12});  // little-endian
    put(expected, 18, "RENT");
    put(expected, 48, {5});
    put(expected, 49, "March");
    put(expected, 79, {0x8B, 0x00, 0x00, 0x00, 0x50, 0x1A});
    put(expected, 85, {1, 0, 0, 0});  // parent
    put(expected, 89, {1, 0, 0, 0});  // firstChild
    put(expected, 93, {0, 0, 0, 0});  // nextSibling
    put(expected, 97, {0, 0, 0, 0});  // prevSibling

    Image<accountRecordSize> record;
    record.fill(0xEE);
    toRecord(node, record);
    expectSameImage(record, expected);

    AccountNode read;
    const RecordLinks links = fromRecord(record, read);
    EXPECT_EQ(read.date.text(), "5.3");
    EXPECT_EQ(read.receiptNumber, 0x1234);
    EXPECT_EQ(read.title, node.title);
    EXPECT_EQ(read.explanation.text(), "March");
    EXPECT_EQ(read.sum.bytes, node.sum.bytes);
    EXPECT_TRUE(links.firstChild);
    EXPECT_FALSE(links.nextSibling);
    EXPECT_EQ(read.parent, nullptr);
    EXPECT_EQ(read.firstChild, nullptr);
}

// -1 is FF FF in 16 bits. Reading must extend the sign, or the mark would come back as 65535 and
// no longer match.
TEST(AccountNode, ExpenseMarkIsStoredAsSignedSixteenBits) {
    AccountNode node;
    clearAccountNode(node, 1, 1);
    node.receiptNumber = expenseAccountMark;
    Image<accountRecordSize> record;
    toRecord(node, record);
    EXPECT_EQ(record[16], 0xFF);
    EXPECT_EQ(record[17], 0xFF);
    AccountNode read;
    fromRecord(record, read);
    EXPECT_EQ(read.receiptNumber, -1);
}

TEST(AccountNode, ClearedNodeIsBlankWithTheGivenDate) {
    AccountNode node;
    std::memset(&node, 0xAB, sizeof node);
    clearAccountNode(node, 5, 3);
    EXPECT_EQ(node.receiptNumber, incomeAccountMark);
    EXPECT_TRUE(core::isBlankName(node.title));
    EXPECT_TRUE(isZero(node.sum));

    // The whole image, so that a blank record saves the same bytes every time.
    Image<accountRecordSize> expected;
    // Blanks are the base, so the date's unused characters at offsets 4 to 15 must be blank as
    // well, although its length is only 3.
    expected.fill(' ');
    put(expected, 0, {3});
    put(expected, 1, "5.3");
    put(expected, 16, {0, 0});
    put(expected, 48, {30});
    put(expected, 79, {0, 0, 0, 0, 0, 0});
    put(expected, 85, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Image<accountRecordSize> record;
    toRecord(node, record);
    expectSameImage(record, expected);
}

TEST(AccountNode, DateHasNoLeadingZeros) {
    // One and two digits are tried for both day and month, since the length byte has to follow the
    // text: 3 for "5.3", 5 for "31.12".
    const struct {
        int day;
        int month;
        const char* text;
    } cases[] = {{5, 3, "5.3"}, {3, 11, "3.11"}, {31, 12, "31.12"}, {10, 1, "10.1"}};
    for (const auto& date : cases) {
        SCOPED_TRACE(date.text);
        AccountNode node;
        clearAccountNode(node, date.day, date.month);
        EXPECT_EQ(node.date.text(), date.text);
    }
}

}  // namespace
}  // namespace tree
