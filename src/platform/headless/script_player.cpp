#include "platform/headless/script_player.h"

#include "platform/headless/screen_checks.h"
#include "platform/headless/screen_dumps.h"

namespace platform {
namespace {

// Every line of a multi-line text indented by two blanks, for a report under its heading.
std::string indented(const std::string& text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = std::min(text.find('\n', at), text.size());
        out += "  " + text.substr(at, end - at) + "\n";
        at = end + 1;
    }
    return out;
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, std::ostream& errors, AtEnd atEnd)
    : script_(std::move(script)), errors_(errors), atEnd_(atEnd) {
    gatherGroup();  // the checks before the first event hold on the screen before any input
}

std::string ScriptPlayer::where(const ScriptCommand& command) const {
    return script_.fileName + ":" + std::to_string(command.line) + ": ";
}

void ScriptPlayer::gatherGroup() {
    checks_.clear();
    dumps_.clear();
    while (next_ < script_.commands.size() && !script_.commands[next_].isEvent()) {
        const ScriptCommand& check = script_.commands[next_++];
        if (check.isExpectation())
            checks_.push_back({&check, false});
        else
            dumps_.push_back(&check);
    }
}

void ScriptPlayer::yield(Machine& machine, bool atPoll) {
    std::uint64_t now = machine.clock().nowMs();
    if (!firstYieldMs_) firstYieldMs_ = now;
    for (PendingExpectation& check : checks_)
        if (!check.held) check.held = expectationHolds(*check.command, machine.video());

    // A poll with nothing in flight goes on to settle and deliver: the program has not stalled.
    if (!inFlight_ && atPoll) return;
    std::uint64_t since = inFlight_ ? deliveredAtMs_ : std::max(*firstYieldMs_, takenAtMs_);
    std::uint64_t allowed = stallLimitMs + (inFlight_ ? inFlight_->waitMs : 0);
    if (now - since > allowed) reportStall(machine);
}

void ScriptPlayer::reportStall(Machine& machine) {
    const ScriptCommand* event = inFlight_;
    if (!event && next_ < script_.commands.size()) event = &script_.commands[next_];
    if (inFlight_ && taken(machine))
        errors_ << where(*event)
                << "the program took this event but did not poll again: " << event->source << "\n";
    else if (event)
        errors_ << where(*event) << "the program did not take this event: " << event->source << "\n"
                << "  (nothing taken in " << stallLimitMs << " ms)\n";
    else
        errors_ << script_.fileName << ": the program did not poll again after the last line"
                << " (nothing in " << stallLimitMs << " ms)\n";
    endRun(99);
}

bool ScriptPlayer::taken(Machine& machine) const {
    if (inFlight_->kind == CommandKind::key) return machine.keyboard().empty();
    if (inFlight_->kind == CommandKind::wait)
        return machine.clock().nowMs() >= deliveredAtMs_ + inFlight_->waitMs;
    // Without a driver nobody can read the pointer; the event is lost as a person's would be.
    return pointerPolled_ || !machine.mouse().installed();
}

void ScriptPlayer::deliver(Machine& machine, const ScriptCommand& event) {
    MouseDriver& mouse = machine.mouse();
    if (event.isPointerEvent() && event.position)
        mouse.userMove(event.position->x, event.position->y);
    switch (event.kind) {
        case CommandKind::key:
            machine.keyboard().push(event.key);
            break;
        case CommandKind::click:
            mouse.userPress(event.button);
            mouse.userRelease(event.button);
            break;
        case CommandKind::press:
            mouse.userPress(event.button);
            break;
        case CommandKind::release:
            mouse.userRelease(event.button);
            break;
        default:  // a move has moved; a wait delivers nothing
            break;
    }
}

bool ScriptPlayer::settleGroup(Machine& machine) {
    for (const ScriptCommand* dump : dumps_) {
        std::string problem = takeDump(*dump, machine);
        if (!problem.empty()) {
            errors_ << where(*dump) << problem << "\n";
            return false;
        }
    }
    dumps_.clear();
    for (const PendingExpectation& check : checks_) {
        if (check.held) continue;
        errors_ << where(*check.command) << "this did not hold: " << check.command->source << "\n"
                << indented(describeScreenFor(*check.command, machine.video()));
        return false;
    }
    checks_.clear();
    return true;
}

void ScriptPlayer::endRun(int exitStatus) {
    ended_ = true;
    throw RunEnded{exitStatus};
}

void ScriptPlayer::poll(Machine& machine, PollKind kind) {
    if (ended_ || handedOver_) return;
    yield(machine, true);
    if (inFlight_) {
        // The query that follows this poll is what sees a pointer event delivered before it,
        // so the event counts as taken from the next poll on.
        bool wasTaken = taken(machine);
        if (kind == PollKind::pointer) pointerPolled_ = true;
        if (!wasTaken) return;
        inFlight_ = nullptr;
        pollsSinceTaken_ = 0;
        takenAtMs_ = machine.clock().nowMs();
    }
    // A person looks at the screen before the next key or click: the program gets a few polls
    // to finish with the event (a click is followed by the queries of its position).
    if (pollsSinceTaken_ < settlePolls) {
        ++pollsSinceTaken_;
        return;
    }
    if (!settleGroup(machine)) endRun(99);
    if (next_ == script_.commands.size()) {
        if (atEnd_ == AtEnd::endRun) endRun(0);
        handedOver_ = true;  // the window is the person's from now on
        return;
    }
    inFlight_ = &script_.commands[next_++];
    deliveredAtMs_ = machine.clock().nowMs();
    pointerPolled_ = kind == PollKind::pointer;
    deliver(machine, *inFlight_);
    // The new group's expectations look at the screen from the next yield on: what shows
    // now is what the program drew before it had the event.
    gatherGroup();
}

void ScriptPlayer::pause(Machine& machine) {
    if (ended_ || handedOver_) return;
    yield(machine, false);
}

int ScriptPlayer::finish(Machine& machine, int exitStatus) {
    if (ended_) return exitStatus;
    ended_ = true;
    // The screen the program left counts as one more look.
    for (PendingExpectation& check : checks_)
        if (!check.held) check.held = expectationHolds(*check.command, machine.video());
    if (!settleGroup(machine)) return 99;
    if (next_ < script_.commands.size()) {
        const ScriptCommand& unplayed = script_.commands[next_];
        errors_ << where(unplayed) << "the program ended (exit status " << exitStatus
                << ") before this line was played: " << unplayed.source << "\n";
    }
    return exitStatus;
}

}  // namespace platform
