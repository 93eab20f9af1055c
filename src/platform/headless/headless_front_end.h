#pragma once
// The front end of tests and scripted runs: no window, and time that passes only when the
// program polls (1 ms each) or pauses (its length), so a run goes as fast as the code and
// repeats exactly. The script's player delivers the input and judges the checks.
#include <iostream>

#include "platform/front_end.h"
#include "platform/script/script.h"
#include "platform/script/script_player.h"

namespace platform {

class HeadlessFrontEnd : public FrontEnd {
  public:
    explicit HeadlessFrontEnd(Script script, std::ostream& errors = std::cerr)
        : player_(std::move(script), errors, ScriptPlayer::AtEnd::endRun) {}

    void poll(Machine& machine, PollKind kind) override;
    void pause(Machine& machine, std::uint64_t ms) override;
    int finish(Machine& machine, int exitStatus) override;

  private:
    ScriptPlayer player_;
};

}  // namespace platform
