/*
 * Keeps an RGB picture in step with a text or graphics screen by comparing the screen with a copy
 * of what was drawn last and repainting only the differences. Each update takes the text or the
 * graphics path, and both return the bounding box of what they painted. The first update, a switch
 * between the two paths, new dimensions or a changed palette forces a full repaint, which also
 * resets the copies. The mouse pointer and text cursor are painted over the content, so their old
 * place has to be repainted as well as their new one. The state saved at the end of one update is
 * what the next compares against.
 */
#include "platform/screen_renderer.h"

#include <algorithm>
#include <cstring>

#include "platform/fonts.h"

namespace platform {
namespace {

// The mouse driver's text space has 8 x 8 cells whatever the font.
constexpr int pointerCellSize = 8;
constexpr int glyphWidth = 8;
constexpr int pointerSize = 16;

// There is no bounds check, so callers pass only points inside the image. Pixels are three bytes
// each, row after row: in a 640-wide image, x = 2, y = 1 starts at byte (640 + 2) * 3 = 1926.
void putRgb(RgbImage& image, int x, int y, Rgb colour) {
    auto at = (static_cast<std::size_t>(y) * image.width + x) * 3;
    image.rgb[at] = colour.red;
    image.rgb[at + 1] = colour.green;
    image.rgb[at + 2] = colour.blue;
}

bool sameRgb(Rgb a, Rgb b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

std::vector<Rgb> coloursOf(const Video& video, int count) {
    std::vector<Rgb> colours(static_cast<std::size_t>(count));
    for (int colour = 0; colour < count; ++colour)
        colours[colour] = video.rgbOf(static_cast<std::uint8_t>(colour));
    return colours;
}

bool sameColours(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameRgb);
}

bool sameCell(Cell a, Cell b) {
    return a.character == b.character && a.attribute == b.attribute;
}

// The attribute holds the foreground in bits 0-3, the background in bits 4-6 and blink in bit 7:
// 0x9E is colour 14 on colour 1, blinking. In the hidden phase the ink takes the paper's colour,
// so the glyph vanishes and the background stays.
void drawCell(RgbImage& image, const std::vector<Rgb>& colours, int column, int row, Cell cell,
              int glyphHeight, bool blinkVisible) {
    std::uint8_t foreground = cell.attribute & 15;
    std::uint8_t background = (cell.attribute >> 4) & 7;
    if ((cell.attribute & 0x80) && !blinkVisible) foreground = background;
    Rgb ink = colours[foreground], paper = colours[background];
    const std::uint8_t* rows =
        glyphHeight == 16 ? glyph8x16(cell.character).data() : glyph8x8(cell.character).data();
    for (int y = 0; y < glyphHeight; ++y)
        for (int x = 0; x < glyphWidth; ++x)
            putRgb(image, column * glyphWidth + x, row * glyphHeight + y,
                   (rows[y] & (0x80 >> x)) ? ink : paper);
}

}  // namespace

// Corners are inclusive pixel coordinates. The starting values lie beyond any real corner, so the
// first call sets all four sides.
void ScreenRenderer::Changed::add(int x1, int y1, int x2, int y2) {
    left = std::min(left, x1);
    top = std::min(top, y1);
    right = std::max(right, x2);
    bottom = std::max(bottom, y2);
}

// Until something is added, right is less than left and the result is the empty rectangle. The + 1
// turns inclusive corners into sizes: 0 to 7 is a width of 8.
ImageRectangle ScreenRenderer::Changed::rectangle() const {
    if (right < left || bottom < top) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

ImageRectangle ScreenRenderer::update(const Video& video, const MouseDriver& mouse,
                                      bool blinkVisible) {
    if (video.display() == DisplayKind::text) return updateText(video, mouse, blinkVisible);
    return updateGraphics(video, mouse);
}

// Clears the picture to black, so a caller must repaint all of it afterwards, as both update paths
// do when `whole` is set.
void ScreenRenderer::resize(int width, int height) {
    image_.width = width;
    image_.height = height;
    image_.rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
}

ImageRectangle ScreenRenderer::updateText(const Video& video, const MouseDriver& mouse,
                                          bool blinkVisible) {
    const TextConsole& text = video.text();
    const int rows = text.rows();
    const int glyphHeight = rows > 25 ? 8 : 16;
    std::vector<Rgb> colours = coloursOf(video, 16);
    // The row count is compared rather than the picture's height, because 25 rows of 16 lines and
    // 50 rows of 8 lines are both 400 pixels high.
    const bool whole = shown_ != Shown::text || rows != rows_ || !sameColours(colours, colours_);
    if (whole) {
        shown_ = Shown::text;
        rows_ = rows;
        colours_ = std::move(colours);
        resize(TextConsole::columns * glyphWidth, rows * glyphHeight);
        drawnCells_.assign(static_cast<std::size_t>(rows) * TextConsole::columns, Cell{});
    }
    // The cell copies do not record the blink phase, so a phase change has to be noticed here to
    // repaint blinking cells whose content is unchanged.
    const bool blinkChanged = blinkVisible != blinkVisible_;
    blinkVisible_ = blinkVisible;

    int pointerColumn = -1, pointerRow = -1;
    if (mouse.visible()) {
        auto status = mouse.status();
        pointerColumn = std::clamp(status.x / pointerCellSize, 0, TextConsole::columns - 1);
        pointerRow = std::clamp(status.y / pointerCellSize, 0, rows - 1);
    }
    // A cursor in its hidden phase compares unequal to the visible one, so `cursorMoved` also
    // covers the cursor's own blinking and changes of its shape.
    const TextCursor cursor = textCursorOf(text, glyphHeight, blinkVisible);
    const bool cursorMoved = cursor != cursor_;
    auto cursorCell = [&](const TextCursor& which, int column, int row) {
        return which.visible && which.column == column && which.row == row;
    };
    Changed changed;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < TextConsole::columns; ++column) {
            Cell cell = text.cellAt(column + 1, row + 1);
            const bool underCursor = cursorCell(cursor, column, row);
            const bool cursorLeft =
                cursorMoved && (underCursor || cursorCell(cursor_, column, row));
            if (column == pointerColumn && row == pointerRow) {
                // The driver's software text pointer works on the cell's character/attribute word.
                std::uint16_t word =
                    static_cast<std::uint16_t>(cell.attribute << 8 | cell.character);
                // The screen mask chooses which bits survive and the cursor mask which are
                // flipped: with 0x77FF and 0x7700, the word 0x0741 becomes 0x7041, the same
                // character with its colours swapped.
                word = (word & mouse.textScreenMask()) ^ mouse.textCursorMask();
                cell = {static_cast<std::uint8_t>(word & 0xFF),
                        static_cast<std::uint8_t>(word >> 8)};
            }
            Cell& drawn =
                drawnCells_[static_cast<std::size_t>(row) * TextConsole::columns + column];
            // `drawn` holds the cell after the pointer's masks were applied, so the cell a pointer
            // leaves differs from its copy and is repainted without separate tracking of the old
            // position.
            const bool same = sameCell(cell, drawn) && !(blinkChanged && (cell.attribute & 0x80));
            if (!whole && same && !cursorLeft) continue;
            drawCell(image_, colours_, column, row, cell, glyphHeight, blinkVisible);
            // The copy is stored before the cursor is drawn, because drawTextCursor takes its
            // colour from it.
            drawn = cell;
            if (underCursor) drawTextCursor(cursor, glyphHeight);
            changed.add(column * glyphWidth, row * glyphHeight, (column + 1) * glyphWidth - 1,
                        (row + 1) * glyphHeight - 1);
        }
    }
    cursor_ = cursor;
    return changed.rectangle();
}

// The cursor's scan lines are those of an 8-line cell (the BIOS's values); on the 16-line font
// the adapter's cursor emulation doubles them.
ScreenRenderer::TextCursor ScreenRenderer::textCursorOf(const TextConsole& text, int glyphHeight,
                                                        bool blinkVisible) {
    // The hidden cursor is returned with default fields, so two hidden cursors compare equal
    // wherever the console's position is, and nothing is repainted for them.
    TextCursor cursor;
    if (!blinkVisible || !text.cursorShown()) return cursor;
    const int start = text.cursorStartLine(), end = text.cursorEndLine();
    const int column = text.whereX() - 1, row = text.whereY() - 1;
    const int scale = glyphHeight == 16 && end < 8 ? 2 : 1;
    cursor.visible = true;
    cursor.column = column;
    cursor.row = row;
    cursor.firstLine = std::min(start * scale, glyphHeight - 1);
    cursor.lastLine = std::min(end * scale + scale - 1, glyphHeight - 1);
    return cursor;
}

void ScreenRenderer::drawTextCursor(const TextCursor& cursor, int glyphHeight) {
    const Cell& cell =
        drawnCells_[static_cast<std::size_t>(cursor.row) * TextConsole::columns + cursor.column];
    const Rgb ink = colours_[cell.attribute & 15];
    for (int line = cursor.firstLine; line <= cursor.lastLine; ++line)
        for (int x = 0; x < glyphWidth; ++x)
            putRgb(image_, cursor.column * glyphWidth + x, cursor.row * glyphHeight + line, ink);
}

void ScreenRenderer::drawFramebufferRow(const Video& video, int y, int firstX, int lastX) {
    const Framebuffer& frame = video.frame();
    const std::uint8_t* pixels = frame.pixels.data() + static_cast<std::size_t>(y) * frame.width;
    for (int x = firstX; x <= lastX; ++x) putRgb(image_, x, y, colours_[pixels[x]]);
}

// Colours are computed from the framebuffer and not from the picture, so drawing the pointer twice
// does not invert it twice. A clear screen mask bit gives colour 0, and a set cursor mask bit then
// inverts the colour number: in 16 colours, 5 becomes 5 ^ 15 = 10.
void ScreenRenderer::drawGraphicsPointer(const Video& video, const PointerBox& box) {
    const Framebuffer& frame = video.frame();
    auto allBits = static_cast<std::uint8_t>(frame.colours - 1);
    for (int row = 0; row < pointerSize; ++row) {
        for (int column = 0; column < pointerSize; ++column) {
            int x = box.left + column, y = box.top + row;
            if (!frame.contains(x, y)) continue;
            std::uint16_t bit = 0x8000 >> column;
            std::uint8_t colour = (box.screenMask[row] & bit) ? frame.at(x, y) : 0;
            if (box.cursorMask[row] & bit) colour ^= allBits;
            putRgb(image_, x, y, video.rgbOf(colour));
        }
    }
}

ImageRectangle ScreenRenderer::updateGraphics(const Video& video, const MouseDriver& mouse) {
    const Framebuffer& frame = video.frame();
    // Every byte value, so a pixel outside the mode's colours still has one.
    std::vector<Rgb> colours = coloursOf(video, 256);
    const bool whole = shown_ != Shown::graphics || frame.width != image_.width ||
                       frame.height != image_.height || !sameColours(colours, colours_);
    if (whole) {
        shown_ = Shown::graphics;
        colours_ = std::move(colours);
        resize(frame.width, frame.height);
        drawnPixels_.assign(frame.pixels.size(), 0);
    }

    PointerBox pointer;
    if (mouse.visible()) {
        auto status = mouse.status();
        // In the 320-wide modes the driver counts x in half pixels (0..639).
        int pointerX = frame.width == 320 ? status.x / 2 : status.x;
        // The hot spot is the point of the shape that sits on the mouse position, so the box can
        // start off the screen: x = 0 with a hot spot of 7 gives left = -7.
        const GraphicsPointerShape& shape = mouse.graphicsShape();
        pointer = {true, pointerX - shape.hotSpotX, status.y - shape.hotSpotY, shape.screenMask,
                   shape.cursorMask};
    }

    // Per row, the span to draw again: the pixels that changed and, when the pointer moved or
    // changed, its old and new boxes.
    std::vector<std::pair<int, int>> spans(static_cast<std::size_t>(frame.height),
                                           {frame.width, -1});
    // A row starts with an empty span, first past last, and each call stretches it. Changes at 10
    // to 12 and a pointer at 100 to 115 give 10 to 115; the pixels between are simply repainted
    // from the framebuffer.
    auto widen = [&](int y, int firstX, int lastX) {
        if (y < 0 || y >= frame.height) return;
        firstX = std::max(firstX, 0), lastX = std::min(lastX, frame.width - 1);
        if (firstX > lastX) return;
        spans[y] = {std::min(spans[y].first, firstX), std::max(spans[y].second, lastX)};
    };
    for (int y = 0; y < frame.height; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * frame.width;
        const std::uint8_t* now = frame.pixels.data() + start;
        std::uint8_t* drawn = drawnPixels_.data() + start;
        if (!whole && std::memcmp(now, drawn, frame.width) == 0) continue;
        int first = 0, last = frame.width - 1;
        // The memcmp above found a difference in this row, which is what stops both scans before
        // they leave it.
        if (!whole) {
            while (now[first] == drawn[first]) ++first;
            while (now[last] == drawn[last]) --last;
        }
        widen(y, first, last);
        // The copy holds framebuffer pixels without the pointer, so pointer movement is tracked by
        // its box instead.
        std::memcpy(drawn, now, frame.width);
    }
    bool pointerChanged = whole || !(pointer == pointer_);
    // The old box restores the pixels the pointer covered, including when it has just been hidden.
    if (pointerChanged)
        for (const PointerBox& box : {pointer_, pointer})
            if (box.visible)
                for (int row = 0; row < pointerSize; ++row)
                    widen(box.top + row, box.left, box.left + pointerSize - 1);

    Changed changed;
    for (int y = 0; y < frame.height; ++y) {
        auto [first, last] = spans[y];
        if (first > last) continue;
        drawFramebufferRow(video, y, first, last);
        changed.add(first, y, last, y);
        // Pixels drawn again under the pointer lose it: it is drawn again over them.
        pointerChanged = pointerChanged ||
                         (pointer.visible && y >= pointer.top && y < pointer.top + pointerSize &&
                          first < pointer.left + pointerSize && last >= pointer.left);
    }
    // The pointer goes on after all rows, or their repainting would erase it. Its whole box is
    // reported, since it may reach past the repainted spans, cut to the screen: left = -7 reports
    // columns 0 to 8.
    if (pointer.visible && pointerChanged) {
        drawGraphicsPointer(video, pointer);
        const int x1 = std::max(pointer.left, 0), y1 = std::max(pointer.top, 0);
        const int x2 = std::min(pointer.left + pointerSize, frame.width) - 1;
        const int y2 = std::min(pointer.top + pointerSize, frame.height) - 1;
        if (x1 <= x2 && y1 <= y2) changed.add(x1, y1, x2, y2);
    }
    pointer_ = pointer;
    return changed.rectangle();
}

}  // namespace platform
