#pragma once
// A program's screens run on their own: a fresh start of a program of that kind, with an input
// script as the front end, which is taken back when the object ends.
#include "core/program_state.h"
#include "platform/front_end.h"
#include "platform/machine.h"
#include "support/fresh_start.h"
#include "support/input_script.h"

namespace testsupport {

class ScriptedProgram {
  public:
    explicit ScriptedProgram(core::Program program) {
        platform::machine().setFrontEnd(&script);
        freshStart(program);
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
