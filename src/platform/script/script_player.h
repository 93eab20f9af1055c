#pragma once
// Plays a script into the machine, for either front end: events go in one at a time, as from
// a person who waits for the screen before the next key, and the checks between two events
// are judged once the program has taken the event before them.
//
// At each yield of the program (every poll and every pause):
// - every pending expectation that is true now is marked held;
// - at a poll where the delivery rule (delivery_rule.h) makes the next event due, the checks
//   of the group after the last event are settled (dumps written, expectations judged) and the
//   next event is delivered, or the run ends with status 0 after the last line; when the next
//   event is a wait, the group stays pending through it and is settled with the group after
//   it, so a check right after a key or click may hold at any moment until the pause before
//   the next one has passed;
// - an expectation that never held, a dump that cannot be written, and an event not taken
//   within stallLimitMs end the run with status 99 and a report on the error stream;
// - a `patience MS` line sets the patience of the delivery rule from there on; a program that
//   no longer polls still meets the stall limit.
#include <cstdint>
#include <iostream>
#include <optional>
#include <vector>

#include "platform/front_end.h"
#include "platform/machine.h"
#include "platform/script/delivery_rule.h"
#include "platform/script/script.h"

namespace platform {

class ScriptPlayer {
  public:
    // Ten minutes: far beyond any wait a program makes for a person, so only a program that
    // can no longer take input reaches it.
    static constexpr std::uint64_t stallLimitMs = 600000;
    // How long the program runs on after the last event was taken, before the checks after it
    // are judged and the run ends: the short look of a person at the screen.
    static constexpr std::uint64_t lastLookMs = 250;
    // What happens after the last line: a headless run ends; a window stays with the person.
    enum class AtEnd { endRun, carryOn };

    explicit ScriptPlayer(Script script, std::ostream& errors = std::cerr,
                          AtEnd atEnd = AtEnd::endRun);
    // The player keeps pointers into its own script.
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // At every poll, after the poll's time has passed. May throw RunEnded.
    void poll(Machine& machine, PollKind kind);
    // After every pause, once its time has passed. May throw RunEnded.
    void pause(Machine& machine);
    // The run is over with this status. When the program ended by itself, the group after the
    // last delivered event is settled now, and a failure there makes the status 99.
    int finish(Machine& machine, int exitStatus);

    // Every line has been played.
    bool played() const {
        return next_ == script_.commands.size() && !delivery_.inFlight() && checks_.empty() &&
               dumps_.empty();
    }

  private:
    struct PendingExpectation {
        const ScriptCommand* command;
        bool held;
    };

    void yield(Machine& machine, bool atPoll);
    // Takes the checks and dumps up to the next event; the pending ones are kept when asked.
    void gatherGroup(bool keepPending = false);
    // Writes the group's dumps and judges its expectations; false after a reported failure.
    bool settleGroup(Machine& machine);
    void reportStall(Machine& machine);
    [[noreturn]] void endRun(int exitStatus);
    std::string where(const ScriptCommand& command) const;

    Script script_;
    std::ostream& errors_;
    AtEnd atEnd_;
    std::size_t next_ = 0;  // the first command not yet delivered or gathered
    DeliveryRule delivery_;
    std::optional<std::uint64_t> firstYieldMs_;
    std::vector<PendingExpectation> checks_;   // the expectations of the current group
    std::vector<const ScriptCommand*> dumps_;  // the dumps of the current group
    bool ended_ = false;
    bool handedOver_ = false;  // AtEnd::carryOn after the last line
};

}  // namespace platform
