#pragma once
// The program's own operations that the shell calls (core/program_hooks.h), kept in the
// program state.
#include <functional>

#include "core/program_hooks.h"
#include "core/program_state.h"

namespace shell {

using core::ProgramHooks;

inline ProgramHooks& hooks() {
    return core::state().hooks;
}

// Runs a hook when it is set.
inline void runHook(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace shell
