#include "platform/script/script_player.h"

#include "platform/script/screen_checks.h"
#include "platform/script/screen_dumps.h"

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

void ScriptPlayer::gatherGroup(bool keepPending) {
    if (!keepPending) {
        checks_.clear();
        dumps_.clear();
    }
    while (next_ < script_.commands.size() && !script_.commands[next_].isEvent()) {
        const ScriptCommand& check = script_.commands[next_++];
        if (check.kind == CommandKind::patience)
            delivery_.setPatienceMs(check.waitMs);
        else if (check.isExpectation())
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
    if (!delivery_.inFlight() && atPoll) return;
    const ScriptCommand* inFlight = delivery_.inFlight();
    std::uint64_t since =
        inFlight ? delivery_.deliveredAtMs() : std::max(*firstYieldMs_, delivery_.takenAtMs());
    std::uint64_t allowed = stallLimitMs + (inFlight ? inFlight->waitMs : 0);
    if (now - since > allowed) reportStall(machine);
}

void ScriptPlayer::reportStall(Machine& machine) {
    const ScriptCommand* event = delivery_.inFlight();
    if (!event && next_ < script_.commands.size()) event = &script_.commands[next_];
    if (delivery_.inFlight() && delivery_.taken(machine))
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
    if (!delivery_.due(machine, kind)) return;
    // A person who pauses before the next key or click goes on looking at what the last one led
    // to: the checks and dumps before a wait are settled once the wait has passed, with those
    // after it.
    const bool waitIsNext =
        next_ < script_.commands.size() && script_.commands[next_].kind == CommandKind::wait;
    // After the last line, too, the program has a moment to finish what the last event led to
    // before the run ends.
    if (next_ == script_.commands.size() &&
        machine.clock().nowMs() < delivery_.takenAtMs() + lastLookMs)
        return;
    if (!waitIsNext && !settleGroup(machine)) endRun(99);
    if (next_ == script_.commands.size()) {
        if (atEnd_ == AtEnd::endRun) endRun(0);
        handedOver_ = true;  // the window is the person's from now on
        return;
    }
    delivery_.deliver(machine, kind, script_.commands[next_++]);
    // The new group's expectations look at the screen from the next yield on: what shows
    // now is what the program drew before it had the event.
    gatherGroup(waitIsNext);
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
