#include "platform/sdl/window_presenter.h"

#include <SDL.h>

#include <string_view>

namespace platform {
namespace {

// OpenGL drawn by the processor (Mesa's llvmpipe and softpipe, as under a virtual display or
// in a machine without a graphics chip) costs many times what SDL's own software renderer
// does for a picture this simple.
bool drawsWithoutGraphicsChip(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int glRenderer = 0x1F01;
    const unsigned char* name = getString(glRenderer);
    if (!name) return false;
    std::string_view rendererName(reinterpret_cast<const char*>(name));
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (rendererName.find(software) != std::string_view::npos) return true;
    return false;
}

// SDL falls back on drivers that show nothing when no display answers; a window that nobody
// can see is no window, unless the user asked for that driver by name.
bool showsNothing(const char* driver) {
    if (!driver) return true;
    std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") return false;
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !requested || name != requested;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // A renderer the user chose by SDL's own setting is kept as it is.
    bool chosenByUser = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (renderer && !chosenByUser && drawsWithoutGraphicsChip(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) {
        // The window's surface straight to the display, not through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

}  // namespace

std::unique_ptr<WindowPresenter> WindowPresenter::open(const std::string& title, int scale,
                                                       std::string& error) {
    // Terminal signals end the process as they end any other; the window's close button is
    // the way to ask the program to quit. The desktop may blank the screen while we wait.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "cannot open a window: no display (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    SDL_Rect usable{0, 0, baseArea.width, baseArea.height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const Size size = initialWindowSize(scale, {usable.w, usable.h});
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = createRenderer(window);
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, baseArea.width / 2, baseArea.height / 2);
    SDL_StartTextInput();
    return std::unique_ptr<WindowPresenter>(new WindowPresenter(window, renderer));
}

WindowPresenter::WindowPresenter(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
    redraw();
}

WindowPresenter::~WindowPresenter() {
    if (stepTexture_) SDL_DestroyTexture(stepTexture_);
    if (texture_) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowPresenter::show(const RgbImage& image, ImageRectangle changed) {
    if (image.width <= 0 || image.height <= 0) return;
    Size size{image.width, image.height};
    if (!texture_ || size != imageSize_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                     image.width, image.height);
        imageSize_ = texture_ ? size : Size{};
        if (!texture_) return;
        changed = {0, 0, image.width, image.height};
    }
    const int pitch = image.width * 3;
    SDL_Rect area{changed.x, changed.y, changed.width, changed.height};
    SDL_UpdateTexture(
        texture_, &area,
        image.rgb.data() + static_cast<std::size_t>(changed.y) * pitch + changed.x * 3, pitch);
    redraw();
}

// The image at `factor` times its size in a texture the renderer can draw into; nullptr when
// the renderer has no such textures.
SDL_Texture* WindowPresenter::stepTexture(int factor) {
    const Size size{imageSize_.width * factor, imageSize_.height * factor};
    if (stepTexture_ && size == stepSize_) return stepTexture_;
    if (stepTexture_) SDL_DestroyTexture(stepTexture_);
    stepTexture_ = nullptr;
    stepSize_ = {};
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    stepTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                     size.width, size.height);
    if (stepTexture_) stepSize_ = size;
    return stepTexture_;
}

void WindowPresenter::redraw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
        const Rectangle place = placement();
        const SDL_Rect target{place.x, place.y, place.width, place.height};
        const int factor = sharpStepFactor(imageSize_, place);
        SDL_Texture* step = stepTexture(factor);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        if (step && SDL_SetRenderTarget(renderer_, step) == 0) {
            // Nearest-pixel to the whole multiple, then smooth to the picture.
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetTextureScaleMode(step, SDL_ScaleModeLinear);
            SDL_RenderCopy(renderer_, step, nullptr, &target);
        } else {
            if (place.width < imageSize_.width || place.height < imageSize_.height)
                SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
            SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        }
    }
    SDL_RenderPresent(renderer_);
}

void WindowPresenter::toggleFullScreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redraw();
}

void WindowPresenter::hideSystemPointer(bool hide) {
    SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
}

Size WindowPresenter::outputSize() const {
    Size size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

Rectangle WindowPresenter::placement() const {
    return picturePlacement(outputSize());
}

std::optional<Point> WindowPresenter::pointerPositionOf(int windowX, int windowY,
                                                        Size space) const {
    if (!texture_) return std::nullopt;
    // Window coordinates and renderer pixels differ on displays that scale windows.
    Size output = outputSize();
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    Point point{windowX, windowY};
    if (windowWidth > 0 && windowHeight > 0) {
        point.x = static_cast<int>(static_cast<long long>(windowX) * output.width / windowWidth);
        point.y = static_cast<int>(static_cast<long long>(windowY) * output.height / windowHeight);
    }
    return pointerPosition(point, placement(), space);
}

}  // namespace platform
