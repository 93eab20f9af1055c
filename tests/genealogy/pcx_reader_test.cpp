// The PCX header's choice of screen and its problems, and the run-length decoding of the lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "genealogy/pcx_header.h"
#include "genealogy/pcx_scanlines.h"

namespace genealogy {
namespace {

// A header without problems for the values used here, which the tests then vary. Xmin and Ymin
// aren't set and keep the defaults of PcxHeader; yMax is inclusive, so 480 lines give 479.
PcxHeader pictureHeader(int planes, int bits, int lines) {
    PcxHeader header;
    header.manufacturer = pcxManufacturer;
    header.version = pcxPaletteVersion;
    header.encoding = pcxRunLength;
    header.bitsPerPixel = static_cast<std::uint8_t>(bits);
    header.xMax = 639;
    header.yMax = static_cast<std::uint16_t>(lines - 1);
    header.planes = static_cast<std::uint8_t>(planes);
    header.bytesPerLine = 80;
    return header;
}

TEST(PcxHeader, FieldsAreReadLowByteFirstFromTheirOffsets) {
    // Zero-filled, so the high bytes left out below, such as those of Ymin and Ymax, count as 0.
    std::array<std::uint8_t, pcxHeaderSize> bytes{};
    bytes[0] = 10, bytes[1] = 5, bytes[2] = 1, bytes[3] = 8;
    // Two different bytes show the order: read the wrong way round they would give 0x3412. That
    // Xmin lies beyond Xmax doesn't matter to the parser; pcxProblem is the one to judge it.
    bytes[4] = 0x34, bytes[5] = 0x12;  // Xmin
    bytes[6] = 7;                      // Ymin
    bytes[8] = 0x3F, bytes[9] = 0x01;  // Xmax 319
    bytes[10] = 0xC7;                  // Ymax 199
    // First and last of the 48 palette bytes, offsets 16 to 63, which become palette[0] and
    // palette[47].
    bytes[16] = 0xAA, bytes[63] = 0x55;
    bytes[65] = 1;
    bytes[66] = 0x40, bytes[67] = 0x01;  // 320 bytes a line
    const PcxHeader header = parsePcxHeader(bytes);
    EXPECT_EQ(header.xMin, 0x1234);
    EXPECT_EQ(header.yMin, 7);
    EXPECT_EQ(header.xMax, 319);
    EXPECT_EQ(header.yMax, 199);
    EXPECT_EQ(header.palette[0], 0xAA);
    EXPECT_EQ(header.palette[47], 0x55);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bytesPerLine, 320);
}

TEST(PcxHeader, PlanesAndBitsChooseTheModeAndTheLinesShown) {
    struct Case {
        int planes, bits, lines, mode, shown;
    };
    // With four planes the number of lines decides: up to 350 lines take mode 16, and 351 already
    // needs mode 18. With one plane only the bits decide. The lines shown are the screen's, not
    // the picture's: 60 lines still give 350, and 480 lines in mode 19 give 200.
    const Case cases[] = {
        {4, 1, 480, 18, 480}, {4, 1, 351, 18, 480}, {4, 1, 350, 16, 350}, {4, 1, 60, 16, 350},
        {1, 1, 200, 6, 200},  {1, 2, 200, 4, 200},  {1, 8, 200, 19, 200}, {1, 8, 480, 19, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.planes) + " planes, " + std::to_string(c.bits) + " bits, " +
                     std::to_string(c.lines) + " lines");
        const PcxHeader header = pictureHeader(c.planes, c.bits, c.lines);
        // Fatal, because the screen is only worth asking for when the header has no problem.
        ASSERT_EQ(pcxProblem(header), PcxProblem::none);
        EXPECT_EQ(pcxScreenFor(header).biosMode, c.mode);
        EXPECT_EQ(pcxScreenFor(header).linesShown, c.shown);
    }
}

TEST(PcxHeader, ProblemsOfTheHeader) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*change)(PcxHeader&);
        PcxProblem problem;
    };
    // Each change is made to a fresh 640 by 480 header with Xmax 639 and Ymax 479. A minimum of
    // 640 or 480 is thus one too far, while a minimum equal to the maximum is a picture one pixel
    // wide or high and passes.
    const Case cases[] = {
        {"another manufacturer", [](PcxHeader& h) { h.manufacturer = 0; }, PcxProblem::notPcx},
        {"no run-length encoding", [](PcxHeader& h) { h.encoding = 0; }, PcxProblem::notPcx},
        {"three planes", [](PcxHeader& h) { h.planes = 3; }, PcxProblem::formatError},
        {"4 planes of 2 bits", [](PcxHeader& h) { h.bitsPerPixel = 2; }, PcxProblem::formatError},
        {"24 bits in 3 planes", [](PcxHeader& h) { h.planes = 3, h.bitsPerPixel = 8; },
         PcxProblem::formatError},
        {"no bytes a line", [](PcxHeader& h) { h.bytesPerLine = 0; }, PcxProblem::formatError},
        {"Xmax below Xmin", [](PcxHeader& h) { h.xMin = 640; }, PcxProblem::formatError},
        {"Ymax below Ymin", [](PcxHeader& h) { h.yMin = 480; }, PcxProblem::formatError},
        {"a single pixel", [](PcxHeader& h) { h.xMin = 639, h.yMin = 479; }, PcxProblem::none},
        {"version 0", [](PcxHeader& h) { h.version = 0; }, PcxProblem::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PcxHeader header = pictureHeader(4, 1, 480);
        c.change(header);
        EXPECT_EQ(pcxProblem(header), c.problem);
    }
}

// The decoder on bytes in memory, as one file.
class Decoding {
  public:
    // fmemopen reads straight from the vector's memory, so bytes_ must not change its size while
    // the file is open.
    explicit Decoding(std::vector<std::uint8_t> bytes)
        : bytes_(std::move(bytes)),
          file_(fmemopen(bytes_.data(), bytes_.size(), "rb")),
          decoder_(file_) {}
    ~Decoding() { std::fclose(file_); }

    // The next line of `length` bytes, or "end" when the file ran out first.
    std::string line(std::size_t length) {
        // Filled with 0xEE, so a byte that the decoder reports as done but never stored shows up
        // as 238.
        std::vector<std::uint8_t> buffer(length, 0xEE);
        if (!decoder_.decodeScanline(buffer)) return "end";
        std::string hex;
        for (std::uint8_t byte : buffer) hex += (hex.empty() ? "" : " ") + std::to_string(byte);
        return hex;
    }

  private:
    // The order of these three matters: members are initialised as declared, the file needs the
    // bytes and the decoder needs the file.
    std::vector<std::uint8_t> bytes_;
    std::FILE* file_;
    ScanlineDecoder decoder_;
};

TEST(DecodeScanline, BytesBelow192StandForThemselvesAndTheOthersCountRuns) {
    // Read as 1, 191, three times 7, one 192, sixty-three times 200, then 9. A value of 192 or
    // more can't stand for itself, so a single 192 is written as a run of one: 0xC1, 0xC0.
    Decoding decoding({1, 191, 0xC3, 7, 0xC1, 0xC0, 0xFF, 200, 9});
    EXPECT_EQ(decoding.line(6), "1 191 7 7 7 192");
    EXPECT_EQ(decoding.line(2), "200 200") << "a run of 63 goes on over line ends";
    // The line before took two of the run's 63 bytes, so 61 are left and the 9 comes only after
    // them.
    EXPECT_EQ(decoding.line(61),
              "200 200 200 200 200 200 200 200 200 200 200 200 200 200 200 200 "
              "200 200 200 200 200 200 200 200 200 200 200 200 200 200 200 200 "
              "200 200 200 200 200 200 200 200 200 200 200 200 200 200 200 200 "
              "200 200 200 200 200 200 200 200 200 200 200 200 200");
    EXPECT_EQ(decoding.line(1), "9");
    EXPECT_EQ(decoding.line(1), "end");
}

TEST(DecodeScanline, ARunOfNoneStoresNothingAndAFileThatEndsInARunEndsTheLines) {
    // 0xC0 is a count of zero: it still takes the 5 with it, so 6 is the first byte stored.
    Decoding decoding({0xC0, 5, 6, 0xC2});
    EXPECT_EQ(decoding.line(1), "6");
    EXPECT_EQ(decoding.line(1), "end") << "the count has no byte after it";
}

TEST(DecodeScanline, ThePartOfARunLeftAtALineEndStartsTheNextLine) {
    // Five 3s, one 4 and four 8s, ten bytes in all: three lines of three, with one 8 left over.
    Decoding decoding({0xC5, 3, 4, 0xC4, 8});
    EXPECT_EQ(decoding.line(3), "3 3 3");
    EXPECT_EQ(decoding.line(3), "3 3 4");
    EXPECT_EQ(decoding.line(3), "8 8 8");
    EXPECT_EQ(decoding.line(3), "end") << "one byte of the run is left, the line needs three";
}

TEST(DecodeScanline, TheReadBufferIsFilledAgainWhenItIsUsedUp) {
    std::vector<std::uint8_t> bytes;
    // Values below 192 stand for themselves, so each byte of the file is one decoded byte and
    // positions are easy to reckon.
    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<std::uint8_t>(i % 192));
    Decoding decoding(bytes);
    std::string expected;
    for (int i = 4000; i < 4100; ++i) expected += (i == 4000 ? "" : " ") + std::to_string(i % 192);
    // Read only to move on. 4000 + 100 + 900 bytes use up exactly the 5000 of the file, so the
    // last read must find its end.
    decoding.line(4000);
    EXPECT_EQ(decoding.line(100), expected);
    decoding.line(900);
    EXPECT_EQ(decoding.line(1), "end");
}

}  // namespace
}  // namespace genealogy
