#include "platform/sdl/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

namespace platform {
namespace {

// A poll with nothing new sleeps this long at most: short enough that the program's loop
// runs on promptly, long enough that waiting for a key costs almost no processor time.
constexpr std::uint64_t idleSleepMs = 10;
// Presenting more often than a display refreshes shows nothing more.
constexpr std::uint64_t frameMs = 16;
// Blinking text changes phase this often, as on the PC's adapter.
constexpr std::uint64_t blinkPhaseMs = 270;

bool blinkVisibleAt(std::uint64_t nowMs) {
    return (nowMs / blinkPhaseMs) % 2 == 0;
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(const std::string& title, int scale, bool mute,
                               std::optional<Script> script) {
    presenter_ = WindowPresenter::open(title, scale, openError_);
    if (!presenter_) return;
    audio_ = std::make_unique<SquareWaveAudio>(mute);
    if (!audio_->failure().empty())
        std::cerr << title << ": no sound device (" << audio_->failure()
                  << "), running without sound\n";
    if (script) script_.emplace(std::move(*script), std::cerr, ScriptPlayer::AtEnd::carryOn);
}

std::uint64_t WindowFrontEnd::followRealTime(Machine& machine) {
    auto ticks = static_cast<std::int64_t>(SDL_GetTicks64());
    if (!started_) {
        started_ = true;
        clockOffsetMs_ = static_cast<std::int64_t>(machine.clock().nowMs()) - ticks;
        presenter_->hideSystemPointer(machine.mouse().installed());
    }
    machine.clock().advanceTo(
        static_cast<std::uint64_t>(std::max<std::int64_t>(0, ticks + clockOffsetMs_)));
    return machine.clock().nowMs();
}

bool WindowFrontEnd::handlePendingEvents(Machine& machine) {
    bool input = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) input |= input_.handle(event, machine, *presenter_);
    return input;
}

bool WindowFrontEnd::playScript(Machine& machine, PollKind kind) {
    if (!script_ || script_->played()) return false;
    // What the player delivers shows in the keyboard buffer or the driver's state; a wait
    // delivers nothing, and the front end may sleep through it.
    int keysBefore = machine.keyboard().size();
    MouseDriver::Status pointerBefore = machine.mouse().status();
    script_->poll(machine, kind);
    MouseDriver::Status pointerAfter = machine.mouse().status();
    return machine.keyboard().size() != keysBefore || pointerAfter.x != pointerBefore.x ||
           pointerAfter.y != pointerBefore.y || pointerAfter.buttons != pointerBefore.buttons;
}

void WindowFrontEnd::waitForEvents(Machine& machine, std::uint64_t timeoutMs) {
    SDL_Event event;
    int timeout = static_cast<int>(std::clamp<std::uint64_t>(timeoutMs, 1, 1000));
    if (SDL_WaitEventTimeout(&event, timeout)) {
        input_.handle(event, machine, *presenter_);
        handlePendingEvents(machine);
    }
}

void WindowFrontEnd::updateSound(Machine& machine) {
    Speaker& speaker = machine.speaker();
    audio_->setFrequencyHz(speaker.muted() ? 0 : speaker.currentFrequencyHz());
}

std::uint64_t WindowFrontEnd::presentIfChanged(Machine& machine, std::uint64_t nowMs) {
    bool blinkVisible = blinkVisibleAt(nowMs);
    content_.look(machine.video());
    if (!refresh_.stale(machine, content_, blinkVisible)) return 0;
    if (lastPresentMs_ && nowMs - *lastPresentMs_ < frameMs)
        return frameMs - (nowMs - *lastPresentMs_);
    refresh_.refresh(machine, content_, blinkVisible, *presenter_);
    lastPresentMs_ = nowMs;
    return 0;
}

std::uint64_t WindowFrontEnd::sleepLimitMs(Machine& machine, std::uint64_t nowMs,
                                           std::uint64_t wantedMs) {
    std::uint64_t limit = wantedMs;
    if (std::uint64_t presentDue = presentIfChanged(machine, nowMs))
        limit = std::min(limit, presentDue);
    if (content_.blinks()) limit = std::min(limit, blinkPhaseMs - nowMs % blinkPhaseMs);
    return limit;
}

void WindowFrontEnd::poll(Machine& machine, PollKind kind) {
    std::uint64_t now = followRealTime(machine);
    bool happened = handlePendingEvents(machine);
    happened = playScript(machine, kind) || happened;
    updateSound(machine);
    // A rewrite of what is already shown is no change: a loop that redraws its status line
    // while it waits for a key is still waiting.
    bool screenChanged = content_.look(machine.video());
    int frequency = machine.speaker().currentFrequencyHz();
    // Drawing on the hidden graphics page is work between polls, not waiting: the closing
    // star field tests for a key at each of its 16,000 steps.
    const std::uint64_t hiddenWork = machine.video().hiddenWorkCount();
    happened = happened || screenChanged || frequency != frequencyAtLastPoll_ ||
               hiddenWork != hiddenWorkAtLastPoll_;
    frequencyAtLastPoll_ = frequency;
    hiddenWorkAtLastPoll_ = hiddenWork;
    if (happened) {
        // A busy program goes on at once; its screen is shown at frame rate.
        presentIfChanged(machine, now);
        return;
    }
    // Nothing new: the program is waiting. Sleep until input arrives or there is something
    // to show (a change that waited for its frame, the next blink phase).
    waitForEvents(machine, sleepLimitMs(machine, now, idleSleepMs));
    presentIfChanged(machine, followRealTime(machine));
}

void WindowFrontEnd::pause(Machine& machine, std::uint64_t ms) {
    std::uint64_t now = followRealTime(machine);
    std::uint64_t end = now + ms;
    updateSound(machine);
    for (;;) {
        // Keys typed during a pause wait in the buffer, as on the PC.
        handlePendingEvents(machine);
        if (now >= end) {
            presentIfChanged(machine, now);
            break;
        }
        waitForEvents(machine, sleepLimitMs(machine, now, end - now));
        now = followRealTime(machine);
    }
    frequencyAtLastPoll_ = machine.speaker().currentFrequencyHz();
    if (script_) script_->pause(machine);
}

int WindowFrontEnd::finish(Machine& machine, int exitStatus) {
    return script_ ? script_->finish(machine, exitStatus) : exitStatus;
}

std::unique_ptr<FrontEnd> makeWindowFrontEnd(const std::string& title, int scale, bool mute,
                                             std::optional<Script> script, std::string& error) {
    auto frontEnd = std::make_unique<WindowFrontEnd>(title, scale, mute, std::move(script));
    if (!frontEnd->opened()) {
        error = frontEnd->openError();
        return nullptr;
    }
    return frontEnd;
}

}  // namespace platform
