#pragma once
// A front end for tests that plays input one step at a time at the program's polls, as a person
// who waits for the screen before typing: the next step comes once the keyboard buffer is
// empty again and the screen has stayed unchanged for a few polls, so the program has finished
// reacting to the step before. Steps may also look at the screen at that moment. Time runs
// virtually; a program still polling after the time limit is stopped (RunEnded), so a test
// whose way out is broken fails instead of hanging.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "platform/front_end.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace testsupport {

class InputScript : public platform::FrontEnd {
  public:
    using Step = std::function<void(platform::Machine&)>;
    static constexpr std::uint64_t limitMs = 600000;
    static constexpr int settledPolls = 20;

    void poll(platform::Machine& machine, platform::PollKind) override {
        machine.clock().advanceBy(1);
        if (machine.clock().nowMs() > limitMs) throw platform::RunEnded{99};
        std::uint64_t changes = machine.console().changeCount();
        quietPolls_ = changes == lastChanges_ ? quietPolls_ + 1 : 0;
        lastChanges_ = changes;
        if (!machine.keyboard().empty() || steps_.empty() || quietPolls_ < settledPolls) return;
        quietPolls_ = 0;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(machine);
    }

    void pause(platform::Machine& machine, std::uint64_t ms) override {
        machine.clock().advanceBy(ms);
    }

    InputScript& key(char character) {
        return push({static_cast<std::uint8_t>(character), scanCodeOf(character)});
    }
    InputScript& extended(std::uint8_t scanCode) { return push({0, scanCode}); }
    InputScript& click(int x, int y) {
        steps_.push_back([=](platform::Machine& machine) {
            machine.mouse().userMove(x, y);
            machine.mouse().userPress(platform::MouseButton::left);
            machine.mouse().userRelease(platform::MouseButton::left);
        });
        return *this;
    }
    // Runs when the program next polls after the step before was taken.
    InputScript& look(std::function<void()> check) {
        steps_.push_back([check = std::move(check)](platform::Machine&) { check(); });
        return *this;
    }

    bool finished() const { return steps_.empty(); }

  private:
    static std::uint8_t scanCodeOf(char character) {
        if (character == '\r') return platform::scan::enter;
        if (character == platform::keys::escape) return platform::scan::escape;
        return 0;
    }
    InputScript& push(platform::Key key) {
        steps_.push_back([=](platform::Machine& machine) { machine.keyboard().push(key); });
        return *this;
    }

    std::deque<Step> steps_;
    std::uint64_t lastChanges_ = 0;
    int quietPolls_ = 0;
};

constexpr char enter = '\r';
constexpr char escape = 27;

}  // namespace testsupport
