#include "platform/sdl/window_presenter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
namespace {

using Colour = std::array<std::uint8_t, 3>;

// An image of one-line stripes, a colour a line in turn: any smoothing between lines shows as
// a colour that is none of them.
RgbImage stripes(int width, int height, const std::vector<Colour>& colours) {
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour& colour = colours[y % colours.size()];
            image.rgb.insert(image.rgb.end(), colour.begin(), colour.end());
        }
    return image;
}

// The window that the presenter opened: the one window of this process.
SDL_Window* onlyWindow() {
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) found = window;
    return found;
}

// What the window shows, one row of colours per line.
std::vector<std::vector<Colour>> shownLines() {
    SDL_Window* window = onlyWindow();
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) return {};
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), width * 3) !=
        0)
        return {};
    std::vector<std::vector<Colour>> lines(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
            lines[y].push_back({pixel[0], pixel[1], pixel[2]});
        }
    return lines;
}

struct FillCase {
    const char* what;
    int scale;
    int imageWidth, imageHeight;
};

// A window on SDL's offscreen driver with its software renderer: the real drawing, read back.
// Where the picture is a whole multiple of the image, the nearest-pixel step is all there is:
// every window line is one of the image's lines, none blended, and no border is left black.
TEST(WindowPresenter, AWholeMultipleOfTheImageHasSharpPixelsAndNoBorder) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const std::vector<Colour> colours = {{255, 0, 0}, {255, 255, 255}, {0, 0, 255}};
    const std::set<Colour> allowed(colours.begin(), colours.end());
    const FillCase cases[] = {
        {"VGA high at scale 1", 1, 640, 480},
        {"VGA high at scale 2", 2, 640, 480},
        {"320 x 240 at scale 2", 2, 320, 240},
    };
    for (const FillCase& test : cases) {
        SCOPED_TRACE(test.what);
        std::string error;
        std::unique_ptr<WindowPresenter> presenter =
            WindowPresenter::open("test", test.scale, error);
        ASSERT_TRUE(presenter) << error;
        presenter->show(stripes(test.imageWidth, test.imageHeight, colours),
                        {0, 0, test.imageWidth, test.imageHeight});
        const auto lines = shownLines();
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(480 * test.scale));
        for (std::size_t y = 0; y < lines.size(); ++y) {
            ASSERT_EQ(lines[y].size(), static_cast<std::size_t>(640 * test.scale));
            const std::set<Colour> seen(lines[y].begin(), lines[y].end());
            ASSERT_EQ(seen.size(), 1u) << "window line " << y;
            ASSERT_TRUE(allowed.count(*seen.begin())) << "window line " << y;
        }
        EXPECT_EQ(lines.front().front(), colours[0]) << "the image's first line is at the top";
        const Colour last = colours[(test.imageHeight - 1) % colours.size()];
        EXPECT_EQ(lines.back().front(), last) << "its last line is at the bottom";
    }
}

struct ResizeCase {
    int width, height;
    Rectangle picture;  // where the picture must lie, black around it
};

// A window resized to any size shows the picture as the largest 4:3 rectangle, centred on
// black, with the image's first line at its top and its last at its bottom and nothing black
// inside it: the stretch drops no line.
TEST(WindowPresenter, AResizedWindowKeepsThePictureFourByThreeAndCentred) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    const std::vector<Colour> colours = {{255, 0, 0}, {255, 255, 255}, {0, 0, 255}};
    std::string error;
    std::unique_ptr<WindowPresenter> presenter = WindowPresenter::open("test", 1, error);
    ASSERT_TRUE(presenter) << error;
    const RgbImage image = stripes(640, 400, colours);
    presenter->show(image, {0, 0, 640, 400});
    const ResizeCase cases[] = {
        {1000, 750, {0, 0, 1000, 750}},
        {1366, 768, {171, 0, 1024, 768}},
        {800, 1000, {0, 200, 800, 600}},
        {1920, 1080, {240, 0, 1440, 1080}},
    };
    const Colour black{0, 0, 0};
    for (const ResizeCase& test : cases) {
        SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height));
        SDL_SetWindowSize(onlyWindow(), test.width, test.height);
        presenter->redraw();
        const auto lines = shownLines();
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(test.height));
        const Rectangle& p = test.picture;
        for (int y = 0; y < test.height; ++y) {
            const bool insideRows = y >= p.y && y < p.y + p.height;
            for (int x : {0, p.x - 1, p.x, p.x + p.width / 2, p.x + p.width - 1, p.x + p.width,
                          test.width - 1}) {
                if (x < 0 || x >= test.width) continue;
                const bool inside = insideRows && x >= p.x && x < p.x + p.width;
                if (inside)
                    ASSERT_NE(lines[y][x], black) << "(" << x << ", " << y << ") inside";
                else
                    ASSERT_EQ(lines[y][x], black) << "(" << x << ", " << y << ") outside";
            }
        }
        EXPECT_EQ(lines[p.y][p.x + 1], colours[0]) << "the image's first line at the top";
        EXPECT_EQ(lines[p.y + p.height - 1][p.x + 1], colours[399 % 3]) << "its last at the bottom";
    }
}

}  // namespace
}  // namespace platform
