#pragma once
// The seam between the emulated PC and whoever presents it: a window for people, or a
// headless player of scripts on virtual time. Program code never sees which one runs.
#include <cstdint>

namespace platform {

class Machine;

enum class PollKind { key, pointer };

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    // The program tests for or reads a key (PollKind::key) or queries the pointer, its buttons
    // or its event bits (PollKind::pointer). The front end may deliver input and present.
    virtual void poll(Machine& machine, PollKind kind) = 0;
    // The program pauses; time passes and the screen is presented.
    virtual void pause(Machine& machine, std::uint64_t ms) = 0;
    // The run is over with this exit status (the program's own, or a script's end); returns
    // the status the process ends with (a headless run whose last expectations fail ends 99).
    virtual int finish(Machine& machine, int exitStatus) {
        (void)machine;
        return exitStatus;
    }
};

// Thrown through the program when the run ends from outside it (a script finished or failed);
// main() catches it and exits with the status. The program's own end uses Machine::endProgram.
struct RunEnded {
    int exitStatus = 0;
};

}  // namespace platform
