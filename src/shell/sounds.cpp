#include "shell/sounds.h"

#include <initializer_list>

#include "core/program_state.h"
#include "platform/machine.h"

namespace shell {

namespace {

struct Note {
    int frequencyHz;
    int lengthMs;
};

// The notes follow each other without a gap; the speaker falls silent after the last one.
void play(std::initializer_list<Note> notes) {
    platform::Machine& pc = platform::machine();
    for (const Note& note : notes) {
        pc.sound(note.frequencyHz);
        pc.pauseMs(note.lengthMs);
    }
    pc.noSound();
}

}  // namespace

void beep(int frequencyHz, int lengthMs) {
    play({{frequencyHz, lengthMs}});
}

// The two clicks are effects the user can switch off; the callers need not test the switch.
void clickSound() {
    if (core::state().soundEffects) play({{200, 400}, {400, 100}});
}

void chooserClick() {
    if (core::state().soundEffects) play({{300, 400}, {400, 100}});
}

void warningSound() {
    play({{300, 400}, {400, 100}, {40, 400}});
}

void fanfare() {
    play({{1100, 60}, {800, 40}, {1400, 40}, {1100, 30}, {800, 30}});
}

void moveTune() {
    play({{600, 120}, {400, 300}, {400, 60}, {600, 60}, {800, 70}, {300, 200}});
}

void lowTone() {
    play({{200, 120}, {150, 300}});
}

void scaleTune() {
    play({{261, 200},
          {294, 200},
          {330, 200},
          {349, 200},
          {392, 200},
          {440, 200},
          {494, 200},
          {523, 300}});
}

void emptyNameBeep() {
    beep(200, 300);
}

}  // namespace shell
