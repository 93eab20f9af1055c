// The photographs of today's kinds read for the screen and reduced to the colour registers.
#include "genealogy/picture_files.h"

#include <gtest/gtest.h>

#include <string>

#include "genealogy/picture_palette.h"
#include "photograph_input_check.h"
#include "support/fuzz_inputs.h"

namespace genealogy {
namespace {

const std::string photos = std::string(KS_TEST_DATA_DIR) + "/scenarios/fixtures/photos/";

struct SizeCase {
    const char* file;
    const char* kind;
    int width, height;  // as shown
};

// Scaled to fit 640 x 480 with their own shapes, never more than twice their size; the JPEG
// turned upright first.
TEST(PictureFiles, ReadsEachKindAtTheSizeTheScreenShowsIt) {
    const SizeCase cases[] = {
        {"PHOTO.png", "png", 640, 480},        {"UPRIGHT.jpg", "jpeg", 240, 480},
        {"GREY.tif", "tiff", 640, 480},        {"ANIM.gif", "gif", 160, 120},
        {"SMALL.bmp", "bmp", 200, 150},        {"PHOTO.webp", "webp", 640, 480},
        {"PHOTO.heic", "heif/avif", 640, 480}, {"CMYK.jpg", "jpeg", 320, 240},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(photographKindOf(photos + c.file).value_or("none"), c.kind) << c.file;
        const PictureRead read = readPhotograph(photos + c.file, 640, 480);
        ASSERT_TRUE(read.picture) << c.file << ": " << read.error;
        EXPECT_EQ(read.picture->width, c.width) << c.file;
        EXPECT_EQ(read.picture->height, c.height) << c.file;
    }
}

TEST(PictureFiles, TellsPicturesByTheirContentAndRefusesWhatItCannotShow) {
    EXPECT_FALSE(photographKindOf(photos + "NOTAPICTURE.jpg"));
    EXPECT_FALSE(
        photographKindOf(std::string(KS_TEST_DATA_DIR) + "/../data/demo/kantelvo/TALO.PCX"));
    EXPECT_EQ(readPhotograph(photos + "NOTAPICTURE.jpg", 640, 480).error,
              "it is no picture of a kind shown here");
    EXPECT_EQ(readPhotograph(photos + "HUGE.png", 640, 480).error,
              "the picture is 100000 x 100000, too large to show");
    EXPECT_TRUE(hasPhotographName("IMG_0001.JPG"));
    EXPECT_TRUE(hasPhotographName("kuva.heic"));
    EXPECT_FALSE(hasPhotographName("TALO.PCX"));
    EXPECT_FALSE(hasPhotographName("jpg"));
}

struct OrientationCase {
    int orientation;
    const char* quarters;  // the colours of the top left, top right, bottom left and bottom right
};

// A picture stored red and green above blue and white, with each EXIF orientation: shown as
// the camera was held. An orientation that is none of the eight leaves it as stored, and an
// EXIF block that promises more than it holds gives a sound picture.
TEST(PictureFiles, TurnsJpegPicturesAsTheirExifOrientationSays) {
    const OrientationCase cases[] = {{1, "RGBW"}, {2, "GRWB"}, {3, "WBGR"},
                                     {4, "BWRG"}, {5, "RBGW"}, {6, "BRWG"},
                                     {7, "WGBR"}, {8, "GWRB"}, {99, "RGBW"}};
    auto colourAt = [](const ScreenPicture& picture, int x, int y) {
        const std::uint8_t* pixel =
            &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
        const auto high = [](std::uint8_t component) { return component > 160; };
        if (high(pixel[0]) && high(pixel[1]) && high(pixel[2])) return 'W';
        if (high(pixel[0])) return 'R';
        if (high(pixel[1])) return 'G';
        return high(pixel[2]) ? 'B' : '?';
    };
    const std::string folder = std::string(KS_TEST_DATA_DIR) + "/genealogy/fixtures/orientation/";
    for (const OrientationCase& c : cases) {
        const std::string file = folder + "ORIENT" + std::to_string(c.orientation) + ".jpg";
        const PictureRead read = readPhotograph(file, 640, 480);
        ASSERT_TRUE(read.picture) << file << ": " << read.error;
        const ScreenPicture& picture = *read.picture;
        const bool turned = c.orientation >= 5 && c.orientation <= 8;
        EXPECT_EQ(picture.width, turned ? 200 : 400) << c.orientation;  // twice its size
        EXPECT_EQ(picture.height, turned ? 400 : 200) << c.orientation;
        const int w = picture.width, h = picture.height;
        const std::string seen{colourAt(picture, w / 4, h / 4), colourAt(picture, 3 * w / 4, h / 4),
                               colourAt(picture, w / 4, 3 * h / 4),
                               colourAt(picture, 3 * w / 4, 3 * h / 4)};
        EXPECT_EQ(seen, c.quarters) << "orientation " << c.orientation;
    }
    const PictureRead lying = readPhotograph(folder + "LYING.jpg", 640, 480);
    ASSERT_TRUE(lying.picture) << lying.error;
    EXPECT_TRUE(lying.picture->width == 400 || lying.picture->width == 200);
}

// A picture whose own colour profile puts its red at sRGB's green shows green; a CMYK JPEG,
// whose profile the loader has already applied, its own red.
TEST(PictureFiles, ConvertsTheColoursOfAProfileOfTheirOwnToSrgb) {
    const std::string folder = std::string(KS_TEST_DATA_DIR) + "/genealogy/fixtures/profiles/";
    for (const char* file : {"SWAPPED.png", "SWAPPED.jpg", "SWAPPED_LARGE.jpg"}) {
        const PictureRead read = readPhotograph(folder + file, 640, 480);
        ASSERT_TRUE(read.picture) << file << ": " << read.error;
        const std::uint8_t* centre = &read.picture->rgb[(read.picture->rgb.size() / 6) * 3];
        EXPECT_LT(centre[0], 120) << file;
        EXPECT_GT(centre[1], 200) << file;
    }
    const PictureRead cmyk = readPhotograph(photos + "CMYK.jpg", 640, 480);
    ASSERT_TRUE(cmyk.picture);
    EXPECT_GT(cmyk.picture->rgb[0], 200);
    EXPECT_LT(cmyk.picture->rgb[1], 60);
}

// Black in register 0, the labels' green in 10, every colour at the DAC's 6 bits; a grey
// picture in greys (and the labels' green) only.
TEST(PicturePalette, KeepsBlackAndTheLabelGreenInTheirRegisters) {
    for (const char* file : {"PHOTO.png", "GREY.tif"}) {
        const PictureRead read = readPhotograph(photos + file, 640, 480);
        ASSERT_TRUE(read.picture) << file;
        const std::optional<PalettedPicture> paletted = toColourRegisters(*read.picture);
        ASSERT_TRUE(paletted) << file;
        EXPECT_EQ(paletted->dac[0] + paletted->dac[1] + paletted->dac[2], 0) << file;
        EXPECT_EQ(paletted->dac[30], 21) << file;
        EXPECT_EQ(paletted->dac[31], 63) << file;
        EXPECT_EQ(paletted->dac[32], 21) << file;
        if (std::string(file) != "GREY.tif") continue;
        for (std::uint8_t index : paletted->indices) {
            const std::uint8_t* colour = &paletted->dac[index * 3];
            ASSERT_TRUE(colour[0] == colour[1] && colour[1] == colour[2]) << int{index};
        }
    }
}

// The fuzz target's seed corpus and every input with which it once found a fault.
TEST(PictureFiles, FuzzCorpusAndPastFindingsReadSoundly) {
    testsupport::expectEveryFuzzInputPasses(KS_TEST_DATA_DIR, "genealogy", "photograph",
                                            testing::checkPhotographInput);
}

}  // namespace
}  // namespace genealogy
