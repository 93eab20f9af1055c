/*
 * Keeps the settings of a drawing library (driver and mode, colours, styles, pen position, a copy
 * of the palette) and turns drawing calls into pixels in the frame of video_. init() chooses and
 * checks a driver and mode, then enterMode() switches the screen and resets the drawing settings;
 * setGraphicsMode() ends in the same step but keeps the driver. The drawing calls use the settings
 * in force and report the changed frame through noteChange(). A refused initialisation or setting
 * leaves a code in error_, which result() returns and clears.
 */
#include "platform/graphics.h"

#include <algorithm>

#include "platform/drawing_styles.h"
#include "platform/graphics_drivers.h"
#include "platform/raster.h"
#include "platform/text_raster.h"

namespace platform {

// The copy is filled here as well as in enterMode(), so setBackgroundColour() has real values to
// pick from before any init().
Graphics::Graphics(Video& video) : video_(video) {
    for (int i = 0; i < 17; ++i) palette_[i] = video_.paletteRegister(i);
}

ModeInfo Graphics::modeInfo(int driver, int mode) {
    return driverModeInfo(driver, mode);
}

std::string_view Graphics::errorMessage(int code) {
    // Indexed by the negated code: 0 ok, 1 noInitGraph, ... 14 invalidFontNumber.
    static constexpr std::string_view messages[] = {
        "No error",
        "Graphics system not initialised",
        "No graphics hardware detected",
        "Driver file not found",
        "Not a valid graphics driver",
        "Not enough memory to load the driver",
        "Not enough memory for a scan fill",
        "Not enough memory for a flood fill",
        "Font file not found",
        "Not enough memory to load the font",
        "Invalid graphics mode for selected driver",
        "Graphics error",
        "Graphics input/output error",
        "Not a valid font file",
        "Invalid font number",
    };
    // Valid codes run from 0 down to -14, so the negated code stays inside the table: -10 reads
    // messages[10], the invalid mode text.
    if (code > graphicsError::ok || code < graphicsError::invalidFontNumber)
        return "Unknown graphics error";
    return messages[-code];
}

// Success leaves error_ as it was; only the forced failure stores its code there as well as
// returning it.
int Graphics::registerItem(LinkedItem item) {
    bool isFont = item == LinkedItem::smallFont;
    if (failRegistration_) {
        error_ = isFont ? graphicsError::invalidFont : graphicsError::invalidDriver;
        return error_;
    }
    // The number of the first driver the item serves, or the font's number.
    switch (item) {
        case LinkedItem::cgaDriver:
            return driver::cga;
        case LinkedItem::egaVgaDriver:
            return driver::ega;
        case LinkedItem::hercDriver:
            return driver::hercMono;
        case LinkedItem::attDriver:
            return driver::att400;
        case LinkedItem::pc3270Driver:
            return driver::pc3270;
        case LinkedItem::smallFont:
            return static_cast<int>(Font::small);
    }
    return 0;
}

void Graphics::setAdapter(int driver) {
    adapter_ = driver;
}

// With the default VGA this gives driver 9 and mode 2. It looks only at the adapter, not at
// whether its driver is linked, so init() must still check the result.
void Graphics::detect(int& driver, int& mode) const {
    int highest = highestMode(adapter_);
    if (highest < 0) {
        driver = graphicsError::notDetected;
        mode = 0;
        return;
    }
    driver = adapter_;
    mode = highest;
}

// Unlike the errors of the setters, a failed init() also ends the initialised state, even if an
// earlier init() had succeeded.
void Graphics::fail(int code) {
    initialised_ = false;
    error_ = code;
}

void Graphics::init(int& driver, int& mode, std::string_view driverPath) {
    (void)driverPath;  // every linked driver is in memory
    // Working on copies keeps the caller's driver and mode unchanged on every failing path.
    int chosenDriver = driver, chosenMode = mode;
    if (chosenDriver == driver::detect) {
        detect(chosenDriver, chosenMode);
        if (chosenDriver < 0) return fail(graphicsError::notDetected);
    }
    // This must come before the driverLinked() test, which would also refuse this driver but with
    // notDetected.
    if (chosenDriver == driver::ibm8514) return fail(graphicsError::invalidDriver);
    if (!driverLinked(chosenDriver)) return fail(graphicsError::notDetected);
    ModeInfo info = modeInfo(chosenDriver, chosenMode);
    if (info.colours == 0) return fail(graphicsError::invalidMode);

    driver = chosenDriver;
    mode = chosenMode;
    // A second init() from a graphics screen keeps the row count saved earlier, as there is no
    // text screen to read it from.
    if (video_.display() == DisplayKind::text) textRowsBeforeGraphics_ = video_.text().rows();
    driver_ = chosenDriver;
    mode_ = chosenMode;
    // The flag, driver_ and mode_ are set before enterMode() because it calls maxColour(), which
    // looks the mode up through them.
    initialised_ = true;
    error_ = graphicsError::ok;
    enterMode(info);
}

int Graphics::result() {
    int code = error_;
    error_ = graphicsError::ok;
    return code;
}

void Graphics::enterMode(const ModeInfo& info) {
    video_.setGraphicsMode(info.width, info.height, info.colours);
    // On the screens of fewer colours the background still names one of the 16 colours.
    for (int i = 0; i < 17; ++i)
        palette_[i] =
            info.colours < 16 ? Video::defaultPaletteRegisters()[i] : video_.paletteRegister(i);
    colour_ = maxColour();
    fillStyle_ = FillStyle::solid;
    fillColour_ = maxColour();
    lineStyle_ = LineStyle::solid;
    lineThickness_ = normalWidth;
    font_ = Font::defaultFont;
    direction_ = TextDirection::horizontal;
    textSize_ = 1;
    currentX_ = currentY_ = 0;
}

// initialised_, driver_ and mode_ stay as they are, so setGraphicsMode(mode()) can return to the
// graphics screen.
void Graphics::restoreTextMode() {
    if (!initialised_) return;
    video_.setTextMode(textRowsBeforeGraphics_);
}

void Graphics::setGraphicsMode(int mode) {
    if (!initialised_) {
        error_ = graphicsError::noInitGraph;
        return;
    }
    // A bad mode is refused before anything changes: the screen and mode_ stay, and the library
    // remains initialised.
    ModeInfo info = modeInfo(driver_, mode);
    if (info.colours == 0) {
        error_ = graphicsError::invalidMode;
        return;
    }
    mode_ = mode;
    enterMode(info);
}

void Graphics::close() {
    // The text mode has to come back first, since restoreTextMode() does nothing once initialised_
    // is false.
    restoreTextMode();
    initialised_ = false;
}

int Graphics::maxX() const {
    // While initialised the answer comes from the chosen mode, even with the text screen restored;
    // 640 pixels give 639.
    return (initialised_ ? modeInfo(driver_, mode_).width : video_.frame().width) - 1;
}

int Graphics::maxY() const {
    return (initialised_ ? modeInfo(driver_, mode_).height : video_.frame().height) - 1;
}

int Graphics::maxColour() const {
    return (initialised_ ? modeInfo(driver_, mode_).colours : video_.frame().colours) - 1;
}

void Graphics::clearDevice() {
    auto& pixels = video_.frame().pixels;
    std::fill(pixels.begin(), pixels.end(), 0);
    currentX_ = currentY_ = 0;
    video_.noteChange();
}

// Only the register changes, not palette_[0], so a later call with colour 0 brings back the
// library's own value. The mask wraps larger numbers: 17 picks entry 1.
void Graphics::setBackgroundColour(int colour) {
    // Colour 0 is the background: its palette register takes the value the chosen colour has.
    video_.setPaletteRegister(0, palette_[colour & 15]);
}

void Graphics::setFillStyle(FillStyle style, int colour) {
    fillStyle_ = style;
    fillColour_ = colour;
}

void Graphics::setLineStyle(LineStyle style, int thickness) {
    // Only widths 1 and 3 are accepted; for another width the old style is kept along with the old
    // thickness.
    if (thickness != normalWidth && thickness != thickWidth) {
        error_ = graphicsError::error;
        return;
    }
    lineStyle_ = style;
    lineThickness_ = thickness;
}

void Graphics::setTextStyle(Font font, TextDirection direction, int size) {
    font_ = font;
    direction_ = direction;
    textSize_ = std::clamp(size, 1, 10);
}

void Graphics::putPixel(int x, int y, int colour) {
    video_.frame().set(x, y, video_.storedColour(colour));
    video_.noteChange();
}

// Returns the value held in the frame, which is what storedColour() made of the colour given to
// putPixel(), without mapping it back.
int Graphics::getPixel(int x, int y) const {
    return video_.frame().at(x, y);
}

void Graphics::line(int x1, int y1, int x2, int y2) {
    drawLine(video_.frame(), x1, y1, x2, y2, linePattern(lineStyle_), lineThickness_,
             video_.storedColour(colour_));
    video_.noteChange();
}

void Graphics::moveTo(int x, int y) {
    currentX_ = x;
    currentY_ = y;
}

// line() neither reads nor moves the pen, so the move here is what lets successive calls join up.
void Graphics::lineTo(int x, int y) {
    line(currentX_, currentY_, x, y);
    moveTo(x, y);
}

void Graphics::rectangle(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

// Uses the fill colour and pattern, not the drawing colour, and draws no outline.
void Graphics::bar(int x1, int y1, int x2, int y2) {
    fillRectangle(video_.frame(), x1, y1, x2, y2, fillPattern(fillStyle_),
                  video_.storedColour(fillColour_));
    video_.noteChange();
}

void Graphics::bar3d(int x1, int y1, int x2, int y2, int depth, bool top) {
    // The receding edges start from the right and upper sides, so the corners are put in order
    // first. For (10, 50) to (30, 90) with depth 5, the side runs from (30, 90) to (35, 85), up to
    // (35, 45) and back to (30, 50).
    int left = std::min(x1, x2), right = std::max(x1, x2);
    int upper = std::min(y1, y2), lower = std::max(y1, y2);
    bar(left, upper, right, lower);
    rectangle(left, upper, right, lower);
    if (depth == 0) return;
    // The side and top faces recede up and to the right at 45 degrees.
    line(right, lower, right + depth, lower - depth);
    line(right + depth, lower - depth, right + depth, upper - depth);
    line(right, upper, right + depth, upper - depth);
    if (top) {
        line(left, upper, left + depth, upper - depth);
        line(left + depth, upper - depth, right + depth, upper - depth);
    }
}

// The pen position is neither used nor moved.
void Graphics::outTextXY(int x, int y, std::string_view cp437) {
    drawText(video_.frame(), x, y, cp437, {font_, direction_, textSize_},
             video_.storedColour(colour_), strokeStamps_);
    video_.noteChange();
}

int Graphics::textWidth(std::string_view cp437) const {
    return textAdvance({font_, direction_, textSize_}, cp437);
}

int Graphics::textHeight(std::string_view cp437) const {
    (void)cp437;  // every character of a font has the same cell height
    return textLineHeight({font_, direction_, textSize_});
}

// Index 16 is refused here and can be set only through setAllPalette(). Values keep their low six
// bits, so 64 becomes 0.
void Graphics::setPalette(int index, int value) {
    if (index < 0 || index > 15) {
        error_ = graphicsError::error;
        return;
    }
    palette_[index] = static_cast<std::uint8_t>(value & 63);
    video_.setPaletteRegister(index, palette_[index]);
}

void Graphics::setAllPalette(const std::array<std::uint8_t, 17>& values) {
    for (int i = 0; i < 17; ++i) palette_[i] = values[i] & 63;
    video_.setAllPaletteRegisters(palette_);
}

}  // namespace platform
