#include "platform/script/delivery_rule.h"

namespace platform {
namespace {

void deliverEvent(Machine& machine, const ScriptCommand& event) {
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

}  // namespace

bool DeliveryRule::taken(Machine& machine) const {
    if (inFlight_->kind == CommandKind::key) return machine.keyboard().empty();
    if (inFlight_->kind == CommandKind::wait)
        return machine.clock().nowMs() >= deliveredAtMs_ + inFlight_->waitMs;
    // Without a driver nobody can read the pointer; the event is lost as a person's would be.
    return pointerPolled_ || !machine.mouse().installed();
}

bool DeliveryRule::outOfPatience(Machine& machine) const {
    return patienceMs_ > 0 &&
           machine.clock().nowMs() - deliveredAtMs_ >= patienceMs_ + inFlight_->waitMs;
}

bool DeliveryRule::due(Machine& machine, PollKind kind) {
    if (inFlight_) {
        // The query that follows this poll is what sees a pointer event delivered before it,
        // so the event counts as taken from the next poll on.
        bool wasTaken = taken(machine) || outOfPatience(machine);
        if (kind == PollKind::pointer) pointerPolled_ = true;
        if (!wasTaken) return false;
        inFlight_ = nullptr;
        pollsSinceTaken_ = 0;
        takenAtMs_ = machine.clock().nowMs();
    }
    if (pollsSinceTaken_ < settlePolls) {
        ++pollsSinceTaken_;
        return false;
    }
    return true;
}

void DeliveryRule::deliver(Machine& machine, PollKind kind, const ScriptCommand& event) {
    inFlight_ = &event;
    deliveredAtMs_ = machine.clock().nowMs();
    pointerPolled_ = kind == PollKind::pointer;
    deliverEvent(machine, event);
}

}  // namespace platform
