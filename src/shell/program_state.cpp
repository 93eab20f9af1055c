#include "shell/program_state.h"

namespace shell {

ProgramState& state() {
    static ProgramState instance;
    return instance;
}

void resetState(Program program) {
    state() = ProgramState{};
    state().program = program;
}

}  // namespace shell

#include "shell/program_hooks.h"

namespace shell {

ProgramHooks& hooks() {
    static ProgramHooks instance;
    return instance;
}

}  // namespace shell
