#pragma once
// The one reset a test of program code starts with: a new machine (its front end stays), every
// piece of program-wide state as a program of that kind starts with it, and the mouse module
// started as start-up starts it (the driver found, its handler installed), so that clicks
// reach the screens.
#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/mouse.h"

namespace testsupport {

inline void freshStart(core::Program program) {
    platform::machine().reset();
    core::resetState(program);
    shell::mouseInit();
}

}  // namespace testsupport
