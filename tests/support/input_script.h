#pragma once
// The front end of unit tests: plays keys, clicks and waits into the program at its polls by
// the same delivery rule as a scripted run (platform/script/delivery_rule.h), as a person who
// waits for the screen before the next key or click. Looks run where a script's checks are
// settled: at the poll that would deliver the next event. Time runs virtually; a program still
// polling after the time limit is stopped (RunEnded 99), so a test whose way out is broken
// fails instead of hanging.
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/front_end.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/script/delivery_rule.h"
#include "platform/script/script_keys.h"

namespace testsupport {

class InputScript : public platform::FrontEnd {
  public:
    static constexpr std::uint64_t limitMs = 600000;

    void poll(platform::Machine& machine, platform::PollKind kind) override {
        machine.clock().advanceBy(1);
        if (machine.clock().nowMs() > limitMs) throw platform::RunEnded{99};
        if (!delivery_.due(machine, kind)) return;
        while (!steps_.empty() && steps_.front().look) {
            std::function<void()> look = std::move(steps_.front().look);
            steps_.pop_front();
            look();
        }
        if (steps_.empty()) return;
        // The rule keeps a pointer to the event in flight, so it moves out of the queue.
        delivered_ = std::move(steps_.front().event);
        steps_.pop_front();
        delivery_.deliver(machine, kind, delivered_);
    }

    void pause(platform::Machine& machine, std::uint64_t ms) override {
        machine.clock().advanceBy(ms);
        if (duringPauses_) duringPauses_();
    }

    // One key, as the keyboard gives it: '\r' is Enter, testsupport::escape is Esc.
    InputScript& key(char character) {
        return key(platform::keyOfCharacter(static_cast<std::uint8_t>(character)));
    }
    InputScript& key(platform::Key key) {
        platform::ScriptCommand event;
        event.key = key;
        return push(std::move(event));
    }
    // One key per character.
    InputScript& type(std::string_view characters) {
        for (char character : characters) key(character);
        return *this;
    }
    InputScript& extended(std::uint8_t scanCode) { return key(platform::Key{0, scanCode}); }
    // A left click, a right click and a move of the pointer, at a point in the driver's
    // coordinates.
    InputScript& click(int x, int y) {
        return pointer(platform::CommandKind::click, platform::MouseButton::left, x, y);
    }
    InputScript& rightClick(int x, int y) {
        return pointer(platform::CommandKind::click, platform::MouseButton::right, x, y);
    }
    InputScript& move(int x, int y) {
        return pointer(platform::CommandKind::move, platform::MouseButton::left, x, y);
    }
    // Half a left click, for drags.
    InputScript& press(int x, int y) {
        return pointer(platform::CommandKind::press, platform::MouseButton::left, x, y);
    }
    InputScript& release(int x, int y) {
        return pointer(platform::CommandKind::release, platform::MouseButton::left, x, y);
    }
    // Time passing without input.
    InputScript& wait(std::uint64_t ms) {
        platform::ScriptCommand event;
        event.kind = platform::CommandKind::wait;
        event.waitMs = ms;
        return push(std::move(event));
    }
    // Runs when the program next polls after the step before was taken and settled.
    InputScript& look(std::function<void()> check) {
        steps_.push_back({{}, std::move(check)});
        return *this;
    }
    // Runs at every pause, where programs hold their messages for the user.
    void watchPauses(std::function<void()> watcher) { duringPauses_ = std::move(watcher); }

    bool finished() const { return steps_.empty(); }
    std::size_t stepsLeft() const { return steps_.size(); }
    // From here on an event the program has not taken within `patienceMs` is left with the
    // machine (a click the screen does not look for) and the next one follows, as a person who
    // does not wait.
    void setPatienceMs(std::uint64_t patienceMs) { delivery_.setPatienceMs(patienceMs); }

  private:
    struct Step {
        platform::ScriptCommand event;
        std::function<void()> look;  // set for a look, which is no event
    };

    InputScript& pointer(platform::CommandKind kind, platform::MouseButton button, int x, int y) {
        platform::ScriptCommand event;
        event.kind = kind;
        event.button = button;
        event.position = platform::PointerPosition{x, y};
        return push(std::move(event));
    }
    InputScript& push(platform::ScriptCommand event) {
        steps_.push_back({std::move(event), {}});
        return *this;
    }

    platform::DeliveryRule delivery_;
    std::deque<Step> steps_;
    platform::ScriptCommand delivered_;
    std::function<void()> duringPauses_;
};

constexpr char enter = platform::keys::enter;
constexpr char escape = platform::keys::escape;

}  // namespace testsupport
