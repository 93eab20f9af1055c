#pragma once
// The picture of the screen kept between two looks: each update draws again only what changed
// since the last one (the text cells whose character or colours changed, the framebuffer
// pixels that changed, the pointer's old and new place) and says which part of the picture
// that was, so a window can send just that part on.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/mouse_driver.h"
#include "platform/screen_image.h"
#include "platform/video.h"

namespace platform {

struct ImageRectangle {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const ImageRectangle&, const ImageRectangle&) = default;
};

class ScreenRenderer {
  public:
    // Brings the picture up to date with the screen shown now; returns the part that was
    // drawn again (the whole picture the first time and after a change of mode or colours,
    // nothing when nothing changed).
    ImageRectangle update(const Video& video, const MouseDriver& mouse, bool blinkVisible = true);
    const RgbImage& image() const { return image_; }

  private:
    // The grown bounding box of what was drawn again.
    struct Changed {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        void add(int x1, int y1, int x2, int y2);
        ImageRectangle rectangle() const;
    };
    // The 16 x 16 box of the graphics pointer and its shape, as it was drawn.
    struct PointerBox {
        bool visible = false;
        int left = 0, top = 0;
        std::array<std::uint16_t, 16> screenMask{}, cursorMask{};
        friend bool operator==(const PointerBox&, const PointerBox&) = default;
    };

    ImageRectangle updateText(const Video& video, const MouseDriver& mouse, bool blinkVisible);
    ImageRectangle updateGraphics(const Video& video, const MouseDriver& mouse);
    void resize(int width, int height);
    void drawFramebufferRow(const Video& video, int y, int firstX, int lastX);
    void drawGraphicsPointer(const Video& video, const PointerBox& box);

    // The text cursor as the adapter draws it: its scan lines of the cell at the cursor, in
    // the cell's foreground colour, in the visible phase of its blink.
    struct TextCursor {
        bool visible = false;
        int column = 0, row = 0;          // 0-based
        int firstLine = 0, lastLine = 0;  // of the glyph's pixel rows
        friend bool operator==(const TextCursor&, const TextCursor&) = default;
    };
    static TextCursor textCursorOf(const TextConsole& text, int glyphHeight, bool blinkVisible);
    void drawTextCursor(const TextCursor& cursor, int glyphHeight);

    enum class Shown { nothing, text, graphics };
    Shown shown_ = Shown::nothing;
    RgbImage image_;
    std::vector<Rgb> colours_;  // the colour of each colour number, as drawn
    // Text: the cells as drawn (the pointer's cell transformed), and the blink phase.
    int rows_ = 0;
    std::vector<Cell> drawnCells_;
    bool blinkVisible_ = true;
    TextCursor cursor_;
    // Graphics: the framebuffer as drawn, and the pointer box.
    std::vector<std::uint8_t> drawnPixels_;
    PointerBox pointer_;
};

}  // namespace platform
