/*
 * Plays the shell's sounds on the simulated speaker and compares the recorded tones with lists of
 * pitch and length. heard() turns the recording into such a list and checks its timing against the
 * virtual clock from 0, so a fresh start has to come before the sounds.
 */
#include "shell/sounds.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/fresh_start.h"

namespace {

struct Heard {
    int frequencyHz;
    int lengthMs;
    // Needed by EXPECT_EQ to compare whole vectors of notes.
    bool operator==(const Heard&) const = default;
};

// What the speaker recorded, as back-to-back notes; fails when there is a gap or a tone is
// still sounding.
std::vector<Heard> heard() {
    platform::Machine& pc = platform::machine();
    std::vector<Heard> notes;
    std::uint64_t expectedStart = 0;
    for (const platform::Tone& tone : pc.speaker().tones(pc.clock().nowMs())) {
        EXPECT_EQ(tone.startMs, expectedStart) << "notes follow each other without a gap";
        // For clickSound the first tone runs from 0 to 400 ms, so the second must start at 400 and
        // end at 500.
        expectedStart = tone.startMs + tone.lengthMs;
        notes.push_back({tone.frequencyHz, static_cast<int>(tone.lengthMs)});
    }
    EXPECT_EQ(pc.speaker().currentFrequencyHz(), 0) << "silence after the last note";
    // The clock must stand at the end of the last note, so a sound returns neither early nor late;
    // with no notes it must still be 0.
    EXPECT_EQ(pc.clock().nowMs(), expectedStart);
    return notes;
}

struct SoundCase {
    const char* name;
    void (*play)();
    std::vector<Heard> notes;
};

class Sounds : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::freshStart(core::Program::kantelvo); }
};

TEST_F(Sounds, PlayTheirNotesInOrderThenFallSilent) {
    const SoundCase cases[] = {
        {"clickSound", shell::clickSound, {{200, 400}, {400, 100}}},
        {"chooserClick", shell::chooserClick, {{300, 400}, {400, 100}}},
        {"warningSound", shell::warningSound, {{300, 400}, {400, 100}, {40, 400}}},
        {"fanfare", shell::fanfare, {{1100, 60}, {800, 40}, {1400, 40}, {1100, 30}, {800, 30}}},
        // Two notes of one pitch in a row sound as one.
        {"moveTune", shell::moveTune, {{600, 120}, {400, 360}, {600, 60}, {800, 70}, {300, 200}}},
        {"lowTone", shell::lowTone, {{200, 120}, {150, 300}}},
        {"scaleTune",
         shell::scaleTune,
         {{261, 200},
          {294, 200},
          {330, 200},
          {349, 200},
          {392, 200},
          {440, 200},
          {494, 200},
          {523, 300}}},
        {"emptyNameBeep", shell::emptyNameBeep, {{200, 300}}},
    };
    for (const SoundCase& sound : cases) {
        SCOPED_TRACE(sound.name);
        // Puts the clock back to 0 and empties the recording, so one sound's notes do not run into
        // the next case.
        testsupport::freshStart(core::Program::kantelvo);
        sound.play();
        EXPECT_EQ(heard(), sound.notes);
    }
}

TEST_F(Sounds, ClicksAreSilentAndTakeNoTimeWithoutSoundEffects) {
    core::state().soundEffects = false;
    shell::clickSound();
    shell::chooserClick();
    EXPECT_TRUE(heard().empty());

    // The warning and the fanfare do not ask the switch; their callers decide.
    shell::warningSound();
    shell::fanfare();
    // Three notes from the warning and five from the fanfare; the silent clicks add none.
    EXPECT_EQ(heard().size(), 8u);
}

}  // namespace
