// Pictures written by netpbm's ppmtopcx from a drawing of the test's own, shown by pcxDisplay:
// every pixel must show the drawing's colour. Also the palettes of each mode, and the reports.
#include "genealogy/pcx_display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "support/scratch_directory.h"

namespace genealogy {
namespace {

using platform::machine;
using platform::Rgb;
using testsupport::ScratchDirectory;
using testsupport::writeFile;

using Drawing = std::function<Rgb(int x, int y)>;

// Binary PPM: a text header, then three raw bytes a pixel, row by row. The header's 255 makes each
// component one byte, so the drawing's values reach the converter unscaled.
void writePpm(const std::string& name, int width, int height, const Drawing& drawing) {
    std::string bytes = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb colour = drawing(x, y);
            bytes += {static_cast<char>(colour.red), static_cast<char>(colour.green),
                      static_cast<char>(colour.blue)};
        }
    writeFile(name, bytes);
}

// A colour of 6 bits a component, as a colour register shows it.
Rgb throughDac(Rgb colour) {
    // Integer steps, in this order: dividing by 4 drops the two low bits, then 0 to 63 is spread
    // over 0 to 255. So 175 becomes 43 and then 174, while 85 becomes 21 and then 85 again.
    auto component = [](std::uint8_t value) {
        return static_cast<std::uint8_t>(value / 4 * 255 / 63);
    };
    return {component(colour.red), component(colour.green), component(colour.blue)};
}

// Colours are compared as this text, which also puts readable numbers into a failure message:
// to_string prints a byte as a number, where a stream would print it as a character.
std::string describe(Rgb colour) {
    return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue);
}

// The 16 colours whose components are 0, 85, 170 or 255 and which every mode shows exactly.
Rgb exactColour(int index) {
    static const Rgb colours[16] = {
        {0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
        {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
        {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
        {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
    };
    // The mask lets a drawing pass any sum of coordinates: index 35 wraps to 3.
    return colours[index & 15];
}

class PictureFromPpmtopcx : public ::testing::Test {
  protected:
    // The machine and the program state outlive a test, so both are reset before each one.
    void SetUp() override {
        machine().reset();
        core::resetState(core::Program::kantelvo);
    }

    // Draws, converts with ppmtopcx and the options, shows the result.
    void show(int width, int height, const Drawing& drawing, const std::string& options) {
        // The names are relative: the drawing, the shell command and pcxDisplay must all work in
        // the same current directory.
        writePpm("drawing.ppm", width, height, drawing);
        const std::string command =
            "ppmtopcx " + options + " drawing.ppm > PICTURE.PCX 2>/dev/null";
        // The fatal assertions return without a value, which is why this helper is void. A failed
        // conversion stops here, before pcxDisplay could meet an empty picture.
        ASSERT_EQ(std::system(command.c_str()), 0) << "netpbm's ppmtopcx is needed: " << command;
        ASSERT_TRUE(pcxDisplay("PICTURE.PCX"));
    }

    // Every pixel of the drawing's area shows its colour (as `seen` turns it), and the rest of
    // the screen holds colour 0.
    void expectShown(int width, int height, const Drawing& drawing,
                     const std::function<Rgb(Rgb)>& seen) {
        // Walks the whole frame rather than the picture only, so that paint outside the picture is
        // found too. Both loops end after five wrong pixels, which keeps a wholly wrong picture
        // from printing hundreds of thousands of failures.
        const platform::Video& video = machine().video();
        const platform::Framebuffer& frame = video.frame();
        int wrong = 0;
        for (int y = 0; y < frame.height && wrong < 5; ++y)
            for (int x = 0; x < frame.width && wrong < 5; ++x) {
                // Outside the picture the pixel's number is tested, not its colour, since a
                // picture's palette may give number 0 any colour.
                if (x >= width || y >= height) {
                    if (frame.at(x, y) == 0) continue;
                    ++wrong;
                    ADD_FAILURE() << "pixel " << x << "," << y << " outside the picture holds "
                                  << int{frame.at(x, y)};
                    continue;
                }
                // Inside the picture only the colour counts: the converter numbers the colours in
                // its own way, so a pixel's number need not be the index given to exactColour.
                const Rgb expected = seen(drawing(x, y));
                const Rgb shown = video.rgbOf(frame.at(x, y));
                if (describe(shown) == describe(expected)) continue;
                ++wrong;
                ADD_FAILURE() << "pixel " << x << "," << y << " shows " << describe(shown)
                              << ", the drawing " << describe(expected);
            }
    }

    // As a member it is there before SetUp runs and goes only after TearDown.
    ScratchDirectory directory;
};

// For drawings made of exactColour: their components 0, 85, 170 and 255 come through a 6-bit
// colour register unchanged, so nothing has to be converted.
Rgb asIs(Rgb colour) {
    return colour;
}

TEST_F(PictureFromPpmtopcx, SixteenColours640By480InMode18) {
    // The product term changes the colour from pixel to pixel, but is 0 on each row whose y is a
    // multiple of 3. The picture so mixes short runs with runs of up to 37 pixels. The largest
    // index, 17 + 16 + 2 = 35, relies on the wrap in exactColour.
    Drawing drawing = [](int x, int y) { return exactColour(x / 37 + y / 29 + (x * y) % 3); };
    show(640, 480, drawing, "-planes=4");
    EXPECT_EQ(machine().video().biosMode(), 18);
    expectShown(640, 480, drawing, asIs);
}

TEST_F(PictureFromPpmtopcx, SixteenColours640By350InMode16) {
    // x / 50 reaches 12 and y / 25 reaches 13, so the exclusive or stays within 0 to 15 without
    // wrapping.
    Drawing drawing = [](int x, int y) { return exactColour((x / 50) ^ (y / 25)); };
    show(640, 350, drawing, "-planes=4");
    EXPECT_EQ(machine().video().biosMode(), 16);
    expectShown(640, 350, drawing, asIs);
}

TEST_F(PictureFromPpmtopcx, ANarrowPictureShowsItsOwnColumnsOnly) {
    // Colours 9 to 15 leave out black, so no pixel of the picture can be mistaken for the empty
    // screen. A width of 100 needs 12.5 bytes a plane: the 13th byte also covers columns 100 to
    // 103, and these must stay colour 0.
    Drawing drawing = [](int x, int y) { return exactColour(9 + (x + y) % 7); };
    show(100, 50, drawing, "-planes=4");
    expectShown(100, 50, drawing, asIs);
}

TEST_F(PictureFromPpmtopcx, TwoHundredAndFiftySixColoursInMode19WithTheirPalette) {
    Drawing drawing = [](int x, int y) {
        // Blocks of 20 by 13 pixels: 16 columns times 16 rows give each index from 0 to 255 once.
        // Red is the index itself, so all 256 colours differ and the palette at the file's end is
        // needed in full. The cast keeps the low byte of index * 37.
        const int index = (x / 20) * 16 + y / 13;
        return Rgb{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(255 - index),
                   static_cast<std::uint8_t>(index * 37)};
    };
    show(320, 200, drawing, "-8bit");
    EXPECT_EQ(machine().video().biosMode(), 19);
    // The components here take any value, so the expected colour is cut to the 6 bits of a colour
    // register; red 5, for example, shows as 4.
    expectShown(320, 200, drawing, throughDac);
}

TEST_F(PictureFromPpmtopcx, TwoColoursInMode6) {
    Drawing drawing = [](int x, int y) {
        // Neither colour is black, so both palette entries of the one-bit picture must come from
        // the file. No option is given: ppmtopcx picks the format from the number of colours.
        return (x * 3 + y * 5) % 11 < 4 ? exactColour(14) : exactColour(1);
    };
    show(640, 200, drawing, "");
    EXPECT_EQ(machine().video().biosMode(), 6);
    expectShown(640, 200, drawing, asIs);
}

TEST_F(PictureFromPpmtopcx, FourColoursOfTwoBitsInMode4) {
    // The indexes are 4, 7, 10 and 13. A line of 317 pixels at four a byte takes 80 bytes, whose
    // last three pixels, columns 317 to 319, are padding and must not show.
    Drawing drawing = [](int x, int y) { return exactColour(4 + ((x / 3 + y / 7) % 4) * 3); };
    show(317, 200, drawing, "-packed");
    EXPECT_EQ(machine().video().biosMode(), 4);
    expectShown(317, 200, drawing, asIs);
}

// A colour as a screen of the 64 colours shows it: each component at its level of four.
Rgb throughPaletteRegister(Rgb colour) {
    // Dividing by 64 first gives the level 0 to 3, and each level is worth 85: (80, 175, 0)
    // becomes levels 1, 2, 0 and so (85, 170, 0).
    auto component = [](std::uint8_t value) { return static_cast<std::uint8_t>(value / 64 * 85); };
    return {component(colour.red), component(colour.green), component(colour.blue)};
}

// The pixels of a binary PPM file, row by row.
std::vector<Rgb> readPpm(const std::string& path, int& width, int& height) {
    // If the file can't be opened, the reads leave width and height as the caller set them. The
    // caller therefore starts from 0 and tests the product afterwards.
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    file >> magic >> width >> height >> maximum;
    // Takes the one whitespace character that ends the header. Another formatted read would skip
    // on, and could swallow pixel bytes that happen to have the value of a blank or a line end.
    file.get();
    std::vector<Rgb> pixels(static_cast<std::size_t>(width) * height);
    for (Rgb& pixel : pixels) {
        // Cleared for each pixel, so that a file that ends early yields black rather than leftover
        // bytes.
        char rgb[3] = {};
        file.read(rgb, 3);
        pixel = {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                 static_cast<std::uint8_t>(rgb[2])};
    }
    return pixels;
}

TEST_F(PictureFromPpmtopcx, TheDemoPicturesShowWhatNetpbmReadsInThem) {
    struct Case {
        const char* name;
        int mode;
        // How the mode shows a colour: through 6-bit colour registers in modes 18 and 19, at four
        // levels a component in mode 6.
        Rgb (*seen)(Rgb);
    };
    const Case cases[] = {{"TALO.PCX", 18, throughDac},
                          {"JARVI.PCX", 19, throughDac},
                          {"LAIVA.PCX", 6, throughPaletteRegister}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source =
            std::string(KS_TEST_DATA_DIR) + "/../data/demo/kantelvo/" + c.name;
        // Netpbm's own reader serves as the second opinion: its pixels take the place of the
        // drawing in expectShown.
        const std::string command = "pcxtoppm " + source + " > netpbm.ppm 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << "netpbm's pcxtoppm is needed: " << command;
        int width = 0, height = 0;
        const std::vector<Rgb> pixels = readPpm("netpbm.ppm", width, height);
        ASSERT_GT(width * height, 0);
        // The copy goes into the current directory under the bare name that pcxDisplay is given.
        // copy_file throws if the target is already there, so the names in the table must differ.
        std::filesystem::copy_file(source, c.name);
        ASSERT_TRUE(pcxDisplay(c.name));
        EXPECT_EQ(machine().video().biosMode(), c.mode);
        // The lambda needs no bounds test because expectShown asks for a colour only where x <
        // width and y < height. With a width of 320, pixel (5, 2) is number 645.
        expectShown(
            width, height, [&](int x, int y) { return pixels[y * width + x]; }, c.seen);
    }
}

// ---- Palettes and reports, on pictures written here.

std::string header(int bits, int planes, int width, int height, int bytesPerLine, int version,
                   int yMin = 0) {
    // Bytes that aren't set below stay 0, among them Xmin at offset 4.
    std::string bytes(128, '\0');
    auto word = [&](int offset, int value) {
        // Low byte first: 639, which is 0x027F, is stored as 0x7F, 0x02.
        bytes[offset] = static_cast<char>(value & 0xFF);
        bytes[offset + 1] = static_cast<char>(value >> 8);
    };
    bytes[0] = 10, bytes[1] = static_cast<char>(version), bytes[2] = 1;
    bytes[3] = static_cast<char>(bits);
    word(6, yMin);
    word(8, width - 1);
    // Both ends are inclusive, hence the - 1. With yMin 150 and a height of 200 the last line is
    // 349.
    word(10, yMin + height - 1);
    // Sixteen different colours that are easy to work out in the tests: colour 5 is (80, 175, 0),
    // colour 12 is (192, 63, 255).
    for (int i = 0; i < 16; ++i) {
        bytes[16 + 3 * i] = static_cast<char>(i * 16);  // red rising
        bytes[16 + 3 * i + 1] = static_cast<char>(255 - i * 16);
        bytes[16 + 3 * i + 2] = static_cast<char>(i < 8 ? 0 : 255);
    }
    bytes[65] = static_cast<char>(planes);
    word(66, bytesPerLine);
    return bytes;
}

// Lines of one byte value: runs of at most 63.
std::string runs(int count, std::uint8_t value) {
    // Each run is a count byte, 192 plus the length, and the value; 63 is the longest that fits,
    // giving 255. A count of 100 becomes 255, value, 229, value. Since the value always follows a
    // count, it may itself be 192 or more. The runs take no notice of where lines and planes end,
    // so the decoder must carry them over.
    std::string bytes;
    for (; count > 0; count -= 63)
        bytes += {static_cast<char>(192 + std::min(count, 63)), static_cast<char>(value)};
    return bytes;
}

// For text of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so everything
// is erased.
std::string trimmed(std::string text) {
    return text.erase(text.find_last_not_of(' ') + 1);
}

// Keeps the first two rows of the text screen as they were at each pause.
class ReportWatcher : public platform::FrontEnd {
  public:
    // Time must move on at each poll, or a loop that waits for the clock would never end.
    void poll(platform::Machine& pc, platform::PollKind) override { pc.clock().advanceBy(1); }
    void pause(platform::Machine& pc, std::uint64_t ms) override {
        pc.clock().advanceBy(ms);
        // Pauses made while a picture is on the screen are left out: only the text screen has rows
        // to read.
        if (pc.video().display() == platform::DisplayKind::text)
            shown.push_back(trimmed(pc.console().rowText(1)) + "|" +
                            trimmed(pc.console().rowText(2)));
    }
    // One entry for each pause on the text screen, in order, as "row 1|row 2".
    std::vector<std::string> shown;
};

class PcxDisplayTest : public PictureFromPpmtopcx {
  protected:
    // The watchers are local to a test, so the machine must not keep a pointer to one after the
    // test has ended, however it ended.
    void TearDown() override { machine().setFrontEnd(nullptr); }
};

TEST_F(PcxDisplayTest, Mode18LoadsTheHeaderColoursIntoTheFirstColourRegisters) {
    // 80 bytes times 4 planes times 480 lines is 320 * 480. The byte 0x0F in each plane makes
    // pixels 0 to 3 of every eight colour 0 and pixels 4 to 7 colour 15, which the last check
    // relies on.
    writeFile("P.PCX", header(1, 4, 640, 480, 80, 5) + runs(320 * 480, 0x0F));
    ASSERT_TRUE(pcxDisplay("P.PCX"));
    const platform::Video& video = machine().video();
    // With each palette register pointing to the colour register of its own number, a pixel's
    // number leads straight to the header's colour.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(video.paletteRegister(i), i);
    EXPECT_EQ(video.paletteRegister(16), 0) << "overscan";
    // Colour 5 of the header loses its two low bits on the way: (80, 175, 0) shows as (80, 174,
    // 0).
    EXPECT_EQ(describe(video.rgbOf(5)), describe(throughDac({80, 175, 0})));
    EXPECT_EQ(describe(video.rgbOf(12)), describe(throughDac({192, 63, 255})));
    EXPECT_EQ(video.frame().at(4, 4), 15);
}

TEST_F(PcxDisplayTest, Modes16And6And4SetTheirPaletteRegistersToTheNearestOfThe64Colours) {
    struct Case {
        int bits, planes, height, mode;
    };
    for (Case c : {Case{1, 4, 350, 16}, Case{1, 1, 200, 6}, Case{2, 1, 200, 4}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // All pixels are 0, for only the palette matters here. The count follows the case, because
        // a picture with too few bytes would be a read error.
        writeFile("P.PCX", header(c.bits, c.planes, 320, c.height, 80, 5) +
                               runs(80 * c.planes * c.height, 0));
        ASSERT_TRUE(pcxDisplay("P.PCX"));
        const platform::Video& video = machine().video();
        EXPECT_EQ(video.biosMode(), c.mode);
        // Colour 5 is (80, 175, 0): red at one third, green at two thirds.
        // Colour 5 is (80, 175, 0): red at one third, green at two thirds; colour 15 is
        // (240, 15, 255): red and blue whole. Colour 1, (16, 239, 0), is green.
        EXPECT_EQ(video.paletteRegister(5), 0x20 | 0x02);
        // Red 240 and blue 255 are both at level 3, which takes two bits each: 0x04 and 0x20 for
        // red, 0x01 and 0x08 for blue. Green 15 is at level 0 and sets none, so the register holds
        // 0x2D.
        EXPECT_EQ(video.paletteRegister(15), 0x04 | 0x20 | 0x01 | 0x08);
        EXPECT_EQ(describe(video.rgbOf(1)), "0,255,0");
    }
}

TEST_F(PcxDisplayTest, OtherVersionsKeepTheColoursOfTheMode) {
    // The file does end in a marker and a full palette, but its version is 3 rather than 5. Were
    // the palette loaded, each colour would be a dark grey of equal components and not the mode's
    // red for 40.
    writeFile("P.PCX", header(8, 1, 320, 200, 320, 3) + runs(320 * 200, 40) + "\x0c" +
                           std::string(768, '\x3f'));
    ASSERT_TRUE(pcxDisplay("P.PCX"));
    EXPECT_EQ(describe(machine().video().rgbOf(40)), "255,0,0");
}

TEST_F(PcxDisplayTest, A256ColourPictureWithoutTheMarkerKeepsTheModesColours) {
    // Same picture with version 5, but 0x0B stands where the marker 0x0C belongs.
    writeFile("P.PCX", header(8, 1, 320, 200, 320, 5) + runs(320 * 200, 40) + "\x0b" +
                           std::string(768, '\x3f'));
    ASSERT_TRUE(pcxDisplay("P.PCX"));
    EXPECT_EQ(describe(machine().video().rgbOf(40)), "255,0,0");
    // The bottom right pixel proves that looking for the palette at the file's end didn't disturb
    // the reading of the lines.
    EXPECT_EQ(machine().video().frame().at(319, 199), 40) << "the lines read from byte 128";
}

TEST_F(PcxDisplayTest, LinesTooLongForTheScreenOrTheFileAreCut) {
    struct Case {
        const char* what;
        int bits, planes, width, bytesPerLine, lastX;
    };
    // lastX is the last column painted: the screen's edge when the line is too wide, otherwise
    // bytes a line times pixels a byte, less 1. Ten bytes of 8 pixels end at column 79, six bytes
    // of 4 pixels at 23.
    const Case cases[] = {
        {"a 16-colour line wider than the screen", 1, 4, 2000, 250, 639},
        {"a 16-colour line with fewer bytes than its width", 1, 4, 640, 10, 79},
        {"a 256-colour line wider than the screen", 8, 1, 1000, 1000, 319},
        {"a 256-colour line with fewer bytes than its width", 8, 1, 320, 100, 99},
        {"a 4-colour line with fewer bytes than its width", 2, 1, 320, 6, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int lines = 200;
        // With all bits set, each painted pixel differs from 0 in every mode, so paint can be told
        // from empty screen.
        writeFile("P.PCX", header(c.bits, c.planes, c.width, lines, c.bytesPerLine, 0) +
                               runs(c.planes * c.bytesPerLine * lines, 0xFF));
        ASSERT_TRUE(pcxDisplay("P.PCX"));
        const platform::Framebuffer& frame = machine().video().frame();
        EXPECT_NE(frame.at(c.lastX, 199), 0);
        // Where the line fills the screen there is no next column to look at.
        if (c.lastX + 1 < frame.width) {
            EXPECT_EQ(frame.at(c.lastX + 1, 199), 0);
        }
    }
}

TEST_F(PcxDisplayTest, LinesBelowTheScreenAreNotPainted) {
    // The picture's 200 lines start at row 150, so 50 of them fit. The byte 0xFF holds four pixels
    // of colour 3.
    writeFile("P.PCX", header(2, 1, 320, 200, 80, 0, 150) + runs(80 * 200, 0xFF));
    ASSERT_TRUE(pcxDisplay("P.PCX"));
    const platform::Framebuffer& frame = machine().video().frame();
    EXPECT_EQ(frame.at(0, 149), 0);
    EXPECT_EQ(frame.at(0, 150), 3);
    EXPECT_EQ(frame.at(0, 199), 3);
    int painted = 0;
    // Counting the whole frame also catches lines that would wrap round to the top: 320 * 50
    // pixels and no more.
    for (std::uint8_t pixel : frame.pixels) painted += pixel != 0;
    EXPECT_EQ(painted, 320 * 50);
}

TEST_F(PcxDisplayTest, ProblemsAreReportedOnTheTextScreen) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The files fail at successive stages: no file, a header one byte short, no room for the
    // 256-colour palette, lines that stop 5 bytes into the 101st, and a layout of bits and planes
    // without a mode.
    const Case cases[] = {
        {"NOTHERE.PCX", "", "missä tiedosto"},
        {"SHORT.PCX", header(8, 1, 320, 200, 320, 5).substr(0, 127), "Read error - SHORT.PCX"},
        {"NOPAL.PCX", header(8, 1, 320, 200, 320, 5) + runs(100, 1), "Read error - NOPAL.PCX"},
        {"TRUNC.PCX", header(8, 1, 320, 200, 320, 0) + runs(320 * 100 + 5, 1),
         "Read error - TRUNC.PCX"},
        {"BITS.PCX", header(4, 1, 320, 200, 160, 0), "PCX file Format error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empty bytes mean that the file is not written at all, which is the missing file's case.
        if (!c.bytes.empty()) writeFile(c.name, c.bytes);
        ReportWatcher watcher;
        machine().setFrontEnd(&watcher);
        EXPECT_FALSE(pcxDisplay(c.name));
        // Taken off before the watcher goes out of scope at the end of this round.
        machine().setFrontEnd(nullptr);
        EXPECT_EQ(machine().video().display(), platform::DisplayKind::text);
        // Must be fatal: back() on an empty vector is undefined.
        ASSERT_FALSE(watcher.shown.empty());
        EXPECT_EQ(watcher.shown.back(), "ERROR|" + shell::text(c.message));
    }
}

}  // namespace
}  // namespace genealogy
