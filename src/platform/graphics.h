#pragma once
// A graphics library of the BGI kind over the emulated video adapter: linked drivers and one
// stroked font, detection, initialisation by driver and mode, switching between graphics and
// text, and the drawing operations the views, the title and the photos use. Errors come back
// as codes that result() reports, never as an end of the program.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/stroke_stamps.h"
#include "platform/video.h"

namespace platform {

// Driver numbers as the user knows them.
namespace driver {
constexpr int detect = 0, cga = 1, mcga = 2, ega = 3, ega64 = 4, egaMono = 5, ibm8514 = 6,
              hercMono = 7, att400 = 8, vga = 9, pc3270 = 10;
}

namespace graphicsError {
constexpr int ok = 0, noInitGraph = -1, notDetected = -2, fileNotFound = -3, invalidDriver = -4,
              noLoadMem = -5, noScanMem = -6, noFloodMem = -7, fontNotFound = -8, noFontMem = -9,
              invalidMode = -10, error = -11, ioError = -12, invalidFont = -13,
              invalidFontNumber = -14;
}

// The linked drivers and font that registration knows.
enum class LinkedItem { cgaDriver, egaVgaDriver, hercDriver, attDriver, pc3270Driver, smallFont };

enum class FillStyle {
    empty = 0,
    solid,
    line,
    lightSlash,
    slash,
    backSlash,
    lightBackSlash,
    hatch,
    crossHatch,
    interleave,
    wideDot,
    closeDot
};
enum class LineStyle { solid = 0, dotted = 1, center = 2, dashed = 3 };
constexpr int normalWidth = 1, thickWidth = 3;
enum class Font { defaultFont = 0, small = 2 };
enum class TextDirection { horizontal = 0, vertical = 1 };

struct ModeInfo {
    int width = 0, height = 0, colours = 0;
};

class Graphics {
  public:
    explicit Graphics(Video& video);

    // The geometry of a driver's mode as that adapter had it; colours 0 when the pair is not
    // a mode of the driver.
    static ModeInfo modeInfo(int driver, int mode);
    static std::string_view errorMessage(int code);

    // Registration of a linked driver or font: a value >= 0, or an error code.
    int registerItem(LinkedItem item);
    // Registration of every item fails while this is set (for trying the error path).
    void setRegistrationFailure(bool fail) { failRegistration_ = fail; }

    // The adapter the machine reports: a VGA unless set otherwise (--adapter).
    void setAdapter(int driver);
    void detect(int& driver, int& mode) const;
    // Driver 0 detects; the driver and mode found are stored back. On success the screen is in
    // graphics mode, cleared, with default settings.
    void init(int& driver, int& mode, std::string_view driverPath);
    int result();  // the last error code, cleared by reading it
    bool initialised() const { return initialised_; }
    int driverNumber() const { return driver_; }
    int mode() const { return mode_; }
    // Back to the text mode that was active when graphics started, and into graphics again in
    // the current mode (the screen is cleared) without a new initialisation.
    void restoreTextMode();
    void setGraphicsMode(int mode);
    void close();

    int maxX() const;
    int maxY() const;
    int maxColour() const;

    void clearDevice();
    void setColour(int colour) { colour_ = colour; }
    int colour() const { return colour_; }
    void setBackgroundColour(int colour);
    void setFillStyle(FillStyle style, int colour);
    void setLineStyle(LineStyle style, int thickness);
    void setTextStyle(Font font, TextDirection direction, int size);

    void putPixel(int x, int y, int colour);
    int getPixel(int x, int y) const;
    void line(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }
    void rectangle(int x1, int y1, int x2, int y2);
    void bar(int x1, int y1, int x2, int y2);
    void bar3d(int x1, int y1, int x2, int y2, int depth, bool top);

    // Text (CP437) with its top-left corner at (x, y); vertical text is turned a quarter turn
    // counter-clockwise and reads upward, its box still starting at (x, y).
    void outTextXY(int x, int y, std::string_view cp437);
    int textWidth(std::string_view cp437) const;
    int textHeight(std::string_view cp437) const;

    // Palette register i shows colour value (0..63) on a 16-colour screen.
    void setPalette(int index, int value);
    void setAllPalette(const std::array<std::uint8_t, 17>& values);

  private:
    void fail(int code);
    void enterMode(const ModeInfo& info);

    Video& video_;
    bool failRegistration_ = false;
    int adapter_ = driver::vga;
    bool initialised_ = false;
    int driver_ = 0, mode_ = 0;
    int error_ = graphicsError::ok;
    int colour_ = 15;
    FillStyle fillStyle_ = FillStyle::solid;
    int fillColour_ = 15;
    LineStyle lineStyle_ = LineStyle::solid;
    int lineThickness_ = normalWidth;
    Font font_ = Font::defaultFont;
    TextDirection direction_ = TextDirection::horizontal;
    int textSize_ = 1;
    int currentX_ = 0, currentY_ = 0;
    // The text mode to go back to: the one shown when the library was initialised.
    int textRowsBeforeGraphics_ = 25;
    // Palette registers as the library set them; the background colour picks its value here.
    std::array<std::uint8_t, 17> palette_{};
    StrokeStamps strokeStamps_;
};

}  // namespace platform
