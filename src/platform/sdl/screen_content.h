#pragma once
// What the video adapter shows, kept as a copy to tell a real change from a rewrite of the
// same content. Programs often redraw a status line or a view on every pass of a waiting
// loop; the video's change count grows each time, but a person sees nothing new, and the
// window should sleep as if the program were idle.
#include <cstdint>
#include <vector>

#include "platform/video.h"

namespace platform {

class ScreenContent {
  public:
    // Looks at the video again; true when what it shows differs from the last look.
    bool look(const Video& video);
    // Grows with every look that found a difference.
    std::uint64_t generation() const { return generation_; }
    // Whether the last look found text cells with the blink bit: only then does the picture
    // change with the blink phase.
    bool blinks() const { return blinks_; }

  private:
    // Returns whether the content has blinking text.
    static bool copyInto(std::vector<std::uint8_t>& copy, const Video& video);

    bool lookedBefore_ = false;
    std::uint64_t changeCountSeen_ = 0;
    std::uint64_t generation_ = 0;
    bool blinks_ = false;
    std::vector<std::uint8_t> shown_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace platform
