#pragma once
// The window and what is drawn in it: one SDL window of any size, a renderer, and a streaming
// texture that holds the last screen image. The image fills the picture that the presentation
// geometry places; around it, as in full screen, is black.
#include <SDL_render.h>
#include <SDL_video.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/screen_renderer.h"
#include "platform/sdl/presentation_geometry.h"

namespace platform {

class WindowPresenter {
  public:
    // Starts SDL's video, opens the window and its renderer; nothing and a reason when there
    // is no display to open it on.
    static std::unique_ptr<WindowPresenter> open(const std::string& title, int scale,
                                                 std::string& error);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Copies the changed part of the image into the texture (all of it when the texture is
    // new) and draws it.
    void show(const RgbImage& image, ImageRectangle changed);
    // Draws the texture again, for a window that was uncovered or changed its size.
    void redraw();
    void toggleFullScreen();
    // Hides the desktop's pointer over the window, where the mouse driver draws its own.
    void hideSystemPointer(bool hide);

    // A position in window coordinates (as mouse events give them) in the driver's space of
    // the screen shown now; nothing before the first screen is shown.
    std::optional<Point> pointerPositionOf(int windowX, int windowY, Size space) const;

  private:
    WindowPresenter(SDL_Window* window, SDL_Renderer* renderer);
    Size outputSize() const;
    Rectangle placement() const;
    SDL_Texture* stepTexture(int factor);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    Size imageSize_{};
    // The image at a whole multiple of its size, the first step of the stretch to the picture.
    SDL_Texture* stepTexture_ = nullptr;
    Size stepSize_{};
};

}  // namespace platform
