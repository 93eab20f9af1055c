#pragma once
// When and how scripted input goes into the machine: one event at a time, as from a person who
// waits for the screen before the next key or click. The script player and the tests' input
// front end both pace their events by this one rule.
//
// - An event is taken at a poll once the program has had it: a key once the keyboard buffer is
//   empty again; a pointer event once the program has made a pointer poll after the poll that
//   delivered it (the query that follows a pointer poll is what sees the event), or at once
//   when no mouse driver is installed, since nobody can read the pointer then; a wait once its
//   time has passed.
// - Once the program has made settlePolls polls, counting the one at which it took the event
//   before, the next event is due at its next poll, so the program can finish with the event
//   (a click is followed by the queries of its position) and draw what it shows next. The
//   first event is due in the same way after the first settlePolls polls of the run, so the
//   program can first draw the screen it waits on.
// - With a patience set, an event the program has not taken that long after its delivery is
//   left with the machine (a key stays in the keyboard buffer, a click has reached the mouse
//   driver) and counts as taken, as from a person who does not wait for every key to be read.
#include <cstdint>

#include "platform/front_end.h"
#include "platform/machine.h"
#include "platform/script/script.h"

namespace platform {

class DeliveryRule {
  public:
    // Polls the program makes, the one that took an event included, before the next is due.
    static constexpr int settlePolls = 4;

    // At every poll, before anything is delivered at it: true when the next event is due now.
    // Stays true at the polls after, until an event is delivered.
    bool due(Machine& machine, PollKind kind);
    // Puts the event into the machine at this poll, which was due: a key into the keyboard
    // buffer, a pointer action into the mouse driver (moving first when it has a position), a
    // wait nothing. The event is in flight until taken; the rule keeps a pointer to it.
    void deliver(Machine& machine, PollKind kind, const ScriptCommand& event);

    // The event delivered last and not yet taken, if any.
    const ScriptCommand* inFlight() const { return inFlight_; }
    // Whether the program has had the event in flight by now. Pre: inFlight().
    bool taken(Machine& machine) const;
    std::uint64_t deliveredAtMs() const { return deliveredAtMs_; }
    // When the last event was taken; 0 before the first.
    std::uint64_t takenAtMs() const { return takenAtMs_; }
    // 0, the default, waits for every event until it is taken.
    void setPatienceMs(std::uint64_t patienceMs) { patienceMs_ = patienceMs; }

  private:
    bool outOfPatience(Machine& machine) const;

    const ScriptCommand* inFlight_ = nullptr;
    std::uint64_t deliveredAtMs_ = 0;
    bool pointerPolled_ = false;  // a pointer poll since the delivery
    int pollsSinceTaken_ = 0;
    std::uint64_t takenAtMs_ = 0;
    std::uint64_t patienceMs_ = 0;
};

}  // namespace platform
