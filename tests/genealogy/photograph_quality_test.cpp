// The photographs as the screen shows them against ImageMagick's own reduction of the same
// files, when ImageMagick is installed: scaled to fit 640 x 480 and reduced to 256 colours,
// ours (at the DAC's 6 bits a component) is at most 1 dB worse in PSNR than `convert -resize
// -dither FloydSteinberg -colors 256` at the same size. Both are measured against the picture
// scaled by averaging alone (ImageMagick's box filter), which favours neither's scaling filter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "genealogy/picture_files.h"
#include "genealogy/picture_palette.h"
#include "support/scratch_directory.h"

namespace genealogy {
namespace {

bool haveImageMagick() {
    return std::system("convert -version > /dev/null 2>&1") == 0;
}

bool run(const std::string& command) {
    return std::system((command + " > /dev/null 2>&1").c_str()) == 0;
}

// The pixels of a binary PPM of 8 bits a component.
std::vector<std::uint8_t> ppmPixels(const std::string& path, int& width, int& height) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    file >> magic >> width >> height >> maximum;
    file.get();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    file.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    return pixels;
}

double psnr(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    double squares = 0;
    for (std::size_t at = 0; at < a.size(); ++at) squares += std::pow(a[at] - b[at], 2);
    const double mean = squares / static_cast<double>(a.size());
    return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

// What the screen shows of the picture: each pixel's register at 8 bits, as the DAC's 6 are
// shown.
std::vector<std::uint8_t> shownPixels(const std::string& path, int& width, int& height) {
    const PictureRead read = readPhotograph(path, 640, 480);
    if (!read.picture) return {};
    const std::optional<PalettedPicture> paletted = toColourRegisters(*read.picture);
    if (!paletted) return {};
    width = paletted->width;
    height = paletted->height;
    std::vector<std::uint8_t> pixels;
    for (std::uint8_t index : paletted->indices)
        for (int component = 0; component < 3; ++component)
            pixels.push_back(
                static_cast<std::uint8_t>(paletted->dac[index * 3 + component] * 255 / 63));
    return pixels;
}

struct QualityCase {
    const char* name;
    const char* make;  // ImageMagick's arguments that make the picture
};

TEST(PhotographQuality, IsWithinADecibelOfImageMagicksOwn) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    testsupport::ScratchDirectory scratch;
    const QualityCase cases[] = {
        {"photograph.jpg", "-size 1600x1200 -seed 3 plasma:fractal -blur 0x2 -quality 92"},
        {"gradient.png", "-size 1024x768 gradient:navy-orange"},
        {"scan.png",
         "-size 1240x1754 xc:ivory -font DejaVu-Sans -fill black -pointsize 28 -annotate +80+120 "
         "'Syntynyt 5.3.1850 Pihlajam\u00e4ell\u00e4, kuollut 2.1.1920' "
         "-annotate +80+200 'Vanhemmat: Heikki ja Kaisa' -attenuate 0.4 +noise Gaussian"},
    };
    for (const QualityCase& c : cases) {
        ASSERT_TRUE(run(std::string("convert ") + c.make + " " + c.name)) << c.name;
        int width = 0, height = 0;
        const std::vector<std::uint8_t> ours = shownPixels(c.name, width, height);
        ASSERT_FALSE(ours.empty()) << c.name;
        const std::string size = std::to_string(width) + "x" + std::to_string(height) + "!";
        ASSERT_TRUE(run(std::string("convert ") + c.name + " -filter Box -resize " + size +
                        " -depth 8 reference.ppm"));
        ASSERT_TRUE(run(std::string("convert ") + c.name + " -resize " + size +
                        " -dither FloydSteinberg -colors 256 -depth 8 theirs.ppm"));
        int w = 0, h = 0;
        const std::vector<std::uint8_t> reference = ppmPixels("reference.ppm", w, h);
        const std::vector<std::uint8_t> theirs = ppmPixels("theirs.ppm", w, h);
        ASSERT_EQ(reference.size(), ours.size()) << c.name;
        const double ourPsnr = psnr(ours, reference), theirPsnr = psnr(theirs, reference);
        std::printf("%s: ours %.2f dB, ImageMagick %.2f dB\n", c.name, ourPsnr, theirPsnr);
        EXPECT_GE(ourPsnr, theirPsnr - 1) << c.name;
    }
}

}  // namespace
}  // namespace genealogy
