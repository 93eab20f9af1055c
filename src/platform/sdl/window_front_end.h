#pragma once
// The front end for people: the machine shown in a window on real time. Every poll and pause
// handles the window's events, plays the speaker and presents the screen when it changed;
// when the program only waits, the front end sleeps until the next event or due moment, so
// an idle program costs next to no processor time. A script, when given, is played into the
// machine on real time and then the window is left to the person.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/front_end.h"
#include "platform/machine.h"
#include "platform/script/script.h"
#include "platform/script/script_player.h"
#include "platform/sdl/screen_content.h"
#include "platform/sdl/screen_refresh.h"
#include "platform/sdl/square_wave_audio.h"
#include "platform/sdl/window_input.h"
#include "platform/sdl/window_presenter.h"

namespace platform {

class WindowFrontEnd : public FrontEnd {
  public:
    // Opens the window titled with the program's name at a scale (0: the largest that fits
    // the display). Check opened(): without a display there is no window.
    WindowFrontEnd(const std::string& title, int scale, bool mute,
                   std::optional<Script> script = std::nullopt);

    bool opened() const { return presenter_ != nullptr; }
    const std::string& openError() const { return openError_; }

    // Pre: opened().
    void poll(Machine& machine, PollKind kind) override;
    void pause(Machine& machine, std::uint64_t ms) override;
    int finish(Machine& machine, int exitStatus) override;

  private:
    // The machine's clock follows real time from the first call on; returns the time now.
    std::uint64_t followRealTime(Machine& machine);
    // Handles every waiting event; true when one was input for the program.
    bool handlePendingEvents(Machine& machine);
    // Lets the script deliver its next event; true when it gave the program input.
    bool playScript(Machine& machine, PollKind kind);
    // Sleeps until an event arrives or the time is up, and handles what arrived.
    void waitForEvents(Machine& machine, std::uint64_t timeoutMs);
    void updateSound(Machine& machine);
    // Presents a changed screen, at most once a frame; returns how long until a change that
    // had to wait may be presented (0 when nothing waits).
    std::uint64_t presentIfChanged(Machine& machine, std::uint64_t nowMs);
    // How long the front end may sleep from nowMs before it has work to do.
    std::uint64_t sleepLimitMs(Machine& machine, std::uint64_t nowMs, std::uint64_t wantedMs);

    std::string openError_;
    std::unique_ptr<WindowPresenter> presenter_;
    std::unique_ptr<SquareWaveAudio> audio_;
    WindowInput input_;
    ScreenContent content_;
    ScreenRefresh refresh_;
    std::optional<ScriptPlayer> script_;

    bool started_ = false;
    std::int64_t clockOffsetMs_ = 0;  // the machine's time minus SDL's ticks
    std::optional<std::uint64_t> lastPresentMs_;
    std::uint64_t hiddenWorkAtLastPoll_ = 0;
    int frequencyAtLastPoll_ = 0;
};

// The window front end, or nothing with the reason in `error` when no window can be opened.
std::unique_ptr<FrontEnd> makeWindowFrontEnd(const std::string& title, int scale, bool mute,
                                             std::optional<Script> script, std::string& error);

}  // namespace platform
