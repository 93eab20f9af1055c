/*
 * Holds the shell's state in one function-local static; clearing and resetting change it in place,
 * so references to it stay valid.
 */
#include "shell/program_state.h"

#include <string>

namespace shell {

ProgramState& state() {
    static ProgramState instance;
    return instance;
}

void clearFileNameBuffers() {
    state().currentFileName = std::string(30, ' ');
    state().typedFileName = std::string(30, ' ');
    for (auto& name : state().notesFileNames) name = std::string(30, ' ');
}

void resetState(Program program) {
    state() = ProgramState{};
    // Set after the assignment, which would otherwise overwrite it.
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
