/*
 * Keeps the hook table in a function-local static, built on first use.
 */
#include "shell/program_hooks.h"

namespace shell {

ProgramHooks& hooks() {
    static ProgramHooks instance;
    return instance;
}

}  // namespace shell
