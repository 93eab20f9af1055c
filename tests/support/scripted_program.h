#pragma once
// A program's screens run on their own: the machine, the program state and the pointer as a
// program of that kind finds them at start-up, with an input script as the front end, which is
// taken back when the object ends.
#include "core/program_state.h"
#include "platform/front_end.h"
#include "platform/machine.h"
#include "shell/mouse.h"
#include "shell/program_hooks.h"
#include "support/input_script.h"

namespace testsupport {

class ScriptedProgram {
  public:
    explicit ScriptedProgram(core::Program program) {
        platform::machine().reset();
        platform::machine().setFrontEnd(&script);
        core::resetState(program);
        shell::hooks() = shell::ProgramHooks{};
        shell::mouseInit();
    }
    ~ScriptedProgram() { platform::machine().setFrontEnd(nullptr); }
    ScriptedProgram(const ScriptedProgram&) = delete;
    ScriptedProgram& operator=(const ScriptedProgram&) = delete;

    // Runs one screen of the program to its end; false when it was still waiting for input
    // long after the script had run out.
    template <typename Screen>
    bool run(Screen&& screen) {
        try {
            screen();
        } catch (const platform::RunEnded&) {
            return false;
        }
        return true;
    }

    InputScript script;
};

}  // namespace testsupport
