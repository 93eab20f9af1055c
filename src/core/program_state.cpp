/*
 * Holds the single program state, built at the first call of state(), and the operations that
 * reset it or choose by it.
 */
#include "core/program_state.h"

#include <string>

namespace core {

ProgramState& state() {
    static ProgramState instance;
    return instance;
}

void clearFileNameBuffers() {
    state().currentFileName = std::string(30, ' ');
    state().typedFileName = std::string(30, ' ');
    for (auto& name : state().notesFileNames) name = std::string(30, ' ');
}

const ProgramTraits& traits() {
    return isKantelvo() ? kantelvoTraits : saldomaTraits;
}

void resetState(core::Program program) {
    // Puts program back to kantelvo and empties the hooks too, so program is set afterwards and
    // hooks must be filled in after this call.
    state() = ProgramState{};
    state().program = program;
}

}  // namespace core
