/*
 * Moves the machine's clock on before handing a poll or pause to the script player, so the player
 * sees the time already used up.
 */
#include "platform/headless/headless_front_end.h"

#include "platform/machine.h"

namespace platform {

void HeadlessFrontEnd::poll(Machine& machine, PollKind kind) {
    machine.clock().advanceBy(1);
    player_.poll(machine, kind);
}

void HeadlessFrontEnd::pause(Machine& machine, std::uint64_t ms) {
    machine.clock().advanceBy(ms);
    player_.pause(machine);
}

int HeadlessFrontEnd::finish(Machine& machine, int exitStatus) {
    return player_.finish(machine, exitStatus);
}

}  // namespace platform
