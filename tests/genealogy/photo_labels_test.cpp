// The label records, their file, the name of the file beside a picture, and where a typed text
// goes.
#include "genealogy/photo_labels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace genealogy {
namespace {

// Reads the whole text field and not the stored length, so a label with a length past its text can
// still be compared. A field of blanks gives an empty string.
std::string textOf(const PhotoLabel& label) {
    std::string text(label.text.bytes.begin(), label.text.bytes.end());
    return text.erase(text.find_last_not_of(' ') + 1);
}

// The dot counts only among the first twelve characters. In "ABCDEFGHIJK.X" it is the twelfth and
// the ending is replaced; in "ABCDEFGHIJKL.PCX" it is the thirteenth, so the whole name stays and
// .nim is added.
TEST(LabelFileName, IsThePictureNameUpToItsLastDotAmongTwelveCharactersWithNim) {
    const std::pair<const char*, const char*> cases[] = {
        {"GATE.PCX", "GATE.nim"},
        {"A.B.PCX", "A.B.nim"},
        {"ABCDEFGH.PCX", "ABCDEFGH.nim"},
        {"ABCDEFGHIJK.X", "ABCDEFGHIJK.nim"},
        {"ABCDEFGHIJKL.PCX", "ABCDEFGHIJKL.PCX.nim"},
        {"PICTURE", "PICTURE.nim"},
        {"HOLIDAY_PICTURE.PCX", "HOLIDAY_PICTURE.PCX.nim"},
    };
    for (const auto& [picture, labels] : cases)
        EXPECT_EQ(labelFileName(picture), labels) << picture;
}

// A label takes 45 bytes: the length, 40 bytes of text filled up with blanks, then x and y in two
// bytes each, low byte first. So x = 300, which is 0x012C, is stored as 2C 01 at offsets 41 and
// 42, and the last label starts at 49 * 45 = 2205.
TEST(LabelRecord, HoldsFiftyLabelsOfLengthTextAndCoordinates) {
    PhotoLabels labels = freeLabels();
    labels[0].text.set("gate");
    labels[0].x = 300, labels[0].y = 0x1234;
    // Forty characters fill the text field, so its last byte must be a z and not a blank.
    labels[49].text.set(std::string(40, 'z'));
    const LabelRecord record = toLabelRecord(labels);
    EXPECT_EQ(record[0], 4);
    EXPECT_EQ(std::string(record.begin() + 1, record.begin() + 9), "gate    ");
    EXPECT_EQ(record[41], 0x2C);
    EXPECT_EQ(record[42], 0x01);
    EXPECT_EQ(record[43], 0x34);
    EXPECT_EQ(record[44], 0x12);
    EXPECT_EQ(record[45], 1) << "a free label is written with the length 1";
    EXPECT_EQ(record[46], ' ');
    EXPECT_EQ(record[49 * 45], 40);
    EXPECT_EQ(record[49 * 45 + 40], 'z');

    LabelRecord foreign = record;
    foreign[0] = 200;  // a length past the text is kept as stored
    const PhotoLabels read = fromLabelRecord(foreign);
    EXPECT_EQ(read[0].text.length, 200);
    EXPECT_EQ(textOf(read[0]), "gate");
    EXPECT_EQ(read[0].x, 300);
    EXPECT_EQ(toLabelRecord(read), foreign);
}

TEST(LabelFile, TheLastWholeRecordCounts) {
    PhotoLabels first = freeLabels(), second = freeLabels();
    first[0].text.set("first");
    second[0].text.set("second");
    std::vector<std::uint8_t> bytes;
    for (const PhotoLabels& labels : {first, second}) {
        const LabelRecord record = toLabelRecord(labels);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    // Opens just the first size bytes of the buffer as a file, so one buffer serves for files of
    // different lengths.
    auto read = [&](std::size_t size) {
        std::FILE* file = fmemopen(bytes.data(), size, "rb");
        PhotoLabels labels = readLabelFile(file);
        std::fclose(file);
        return textOf(labels[0]);
    };
    EXPECT_EQ(read(2 * labelRecordBytes), "second");
    EXPECT_EQ(read(2 * labelRecordBytes - 1), "first") << "a part record is not read";
    EXPECT_EQ(read(100), "") << "without a whole record every label is free";
}

TEST(StoreLabel, GoesIntoTheFirstFreeLabelOrOneNearThePoint) {
    PhotoLabels labels = freeLabels();
    ASSERT_TRUE(storeLabel(labels, "gate", 300, 200));
    ASSERT_TRUE(storeLabel(labels, "barn", 400, 200));
    EXPECT_EQ(textOf(labels[0]), "gate");
    EXPECT_EQ(textOf(labels[1]), "barn");
    EXPECT_EQ(labels[1].x, 400);

    // This point is 14 pixels from "gate" in both directions, which still counts as near: the
    // label takes the new text and moves to the new point.
    ASSERT_TRUE(storeLabel(labels, "old gate", 314, 186));
    EXPECT_EQ(textOf(labels[0]), "old gate") << "14 pixels off in x and y: replaced";
    EXPECT_EQ(labels[0].x, 314);
    // Measured from the moved label at x = 314, this is 15 off in x; the same y doesn't help.
    // Labels 0 and 1 are taken, so the text goes into label 2.
    ASSERT_TRUE(storeLabel(labels, "well", 329, 186));
    EXPECT_EQ(textOf(labels[0]), "old gate") << "15 pixels off: a label of its own";
    EXPECT_EQ(textOf(labels[2]), "well");
}

// In x the point is 5 pixels off, within reach; in y it is 300 off, but the stored 0 matches all
// the same.
TEST(StoreLabel, ACoordinateOfZeroMatchesAnyPoint) {
    PhotoLabels labels = freeLabels();
    labels[0].text.set("on the top edge");
    labels[0].x = 100, labels[0].y = 0;
    ASSERT_TRUE(storeLabel(labels, "lower", 105, 300));
    EXPECT_EQ(textOf(labels[0]), "lower");
}

// Freeing takes two steps. " gone" begins with a blank, so it blanks label 0 but leaves it at x =
// 300; the next call finds the label free and uses it. The empty text stored then is blank as
// well, so "well" takes label 0 once more.
TEST(StoreLabel, ABlankTextFreesItsLabelTheNextTimeATextIsStored) {
    PhotoLabels labels = freeLabels();
    storeLabel(labels, "gate", 300, 200);
    storeLabel(labels, "barn", 400, 200);
    storeLabel(labels, " gone", 300, 200);
    EXPECT_EQ(textOf(labels[0]), "");
    EXPECT_EQ(labels[0].text.length, 1);
    EXPECT_EQ(labels[0].x, 300) << "still at its point until the next text";
    storeLabel(labels, "", 50, 60);
    EXPECT_EQ(labels[0].x, 50) << "an empty text is blank too, and takes the freed label";
    storeLabel(labels, "well", 600, 400);
    EXPECT_EQ(textOf(labels[0]), "well");
    EXPECT_EQ(labels[0].x, 600);
    EXPECT_EQ(textOf(labels[1]), "barn");
}

// The labels stand 20 pixels apart, from x = 20 to x = 1000, too far for one to replace another.
// The extra text at x = 620 is level with label 30, but 270 pixels below it, so being near in x
// alone is not enough.
TEST(StoreLabel, WithoutAFreeOrNearLabelTheTextIsDropped) {
    PhotoLabels labels = freeLabels();
    for (std::size_t i = 0; i < labelCount; ++i)
        ASSERT_TRUE(
            storeLabel(labels, "label " + std::to_string(i), 20 + 20 * static_cast<int>(i), 30));
    EXPECT_FALSE(storeLabel(labels, "one more", 620, 300));
    for (const PhotoLabel& label : labels) EXPECT_NE(textOf(label), "one more");
}

TEST(LabelNear, IsTheLastLabelWithinFourteenPixelsInXAndY) {
    PhotoLabels labels = freeLabels();
    storeLabel(labels, "first", 300, 200);
    // Set by hand, because storeLabel would replace "first", which is only 10 pixels away.
    labels[5].text.set("second");
    labels[5].x = 310, labels[5].y = 210;
    // The point is 5 pixels from both labels, and the one with the higher index wins.
    ASSERT_NE(labelNear(labels, 305, 205), nullptr);
    EXPECT_EQ(textOf(*labelNear(labels, 305, 205)), "second");
    EXPECT_EQ(textOf(*labelNear(labels, 286, 214)), "first");
    EXPECT_EQ(labelNear(labels, 285, 200), nullptr);
    // This is 25 pixels below "first" and 15 below "second", so neither is near.
    EXPECT_EQ(labelNear(labels, 300, 225), nullptr);
}

}  // namespace
}  // namespace genealogy
