/*
 * Checks that the speaker and the window front end keep working without a sound device, and what
 * they print on standard error about it. The fixture makes opening a device fail through
 * environment variables and an empty ALSA configuration; the last test uses SDL's dummy driver for
 * the opposite case. Capture starts before the audio object is built and ends after its scope
 * closes, so messages from construction and destruction both count.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "platform/sdl/square_wave_audio.h"
#include "platform/sdl/window_front_end.h"

namespace platform {
namespace {

// No sound device, whatever this machine has: SDL's ALSA driver over an ALSA configuration that
// defines no device. The ALSA library then complains on standard error as it does on a machine
// without a sound card.
class NoSoundDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        // Opening for writing creates the file, or empties an old one; its mere existence without
        // content is what leaves ALSA with no device.
        std::FILE* empty = std::fopen(configPath.c_str(), "w");
        ASSERT_NE(empty, nullptr);
        std::fclose(empty);
        ::setenv("SDL_AUDIODRIVER", "alsa", 1);
        ::setenv("ALSA_CONFIG_PATH", configPath.c_str(), 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }

    // Environment variables outlive a test within the process, so they are removed to keep the
    // next test from inheriting the failing driver.
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("ALSA_CONFIG_PATH");
        std::remove(configPath.c_str());
    }

    // The process number keeps test processes running side by side from sharing, and deleting, one
    // another's file.
    const std::string configPath =
        ::testing::TempDir() + "no-sound-device-" + std::to_string(::getpid()) + ".conf";
};

TEST_F(NoSoundDevice, TheSpeakerStaysSilentAndTheDriverKeepsQuiet) {
    ::testing::internal::CaptureStderr();
    {
        SquareWaveAudio audio(/*muted=*/false);
        EXPECT_FALSE(audio.playing());
        EXPECT_NE(audio.failure(), "");
        // Starting and stopping a tone must also be harmless and silent when no device was opened.
        audio.setFrequencyHz(440);
        audio.setFrequencyHz(0);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(NoSoundDevice, TheWindowSaysOnceThatItRunsWithoutSoundAndGoesOn) {
    // Only the text around the reason is fixed; the reason itself comes from the failed opening
    // and may differ between systems.
    const std::string start = "kantelvo: no sound device (";
    const std::string end = "), running without sound\n";
    ::testing::internal::CaptureStderr();
    {
        WindowFrontEnd frontEnd("kantelvo", 1, /*mute=*/false);
        ASSERT_TRUE(frontEnd.opened()) << frontEnd.openError();
        Machine machine;
        // A tone, a pause and a poll give the front end several occasions to repeat its message,
        // which must still appear once.
        machine.speaker().toneOn(440, machine.clock().nowMs());
        frontEnd.pause(machine, 20);
        machine.speaker().toneOff(machine.clock().nowMs());
        frontEnd.poll(machine, PollKind::key);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Without this stop, a shorter output would make said.size() - end.size() wrap around below,
    // and substr would throw.
    ASSERT_GE(said.size(), start.size() + end.size()) << said;
    EXPECT_EQ(said.substr(0, start.size()), start) << said;
    EXPECT_EQ(said.substr(said.size() - end.size()), end) << said;
    // The first line break is also the last character, so there is exactly one line.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}

TEST_F(NoSoundDevice, AMutedWindowSaysNothing) {
    ::testing::internal::CaptureStderr();
    {
        WindowFrontEnd frontEnd("kantelvo", 1, /*mute=*/true);
        ASSERT_TRUE(frontEnd.opened()) << frontEnd.openError();
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// SDL's dummy driver opens a device that plays into nothing.
TEST(SoundDevice, WhereOneOpensTheSpeakerPlaysAndNothingIsSaid) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::internal::CaptureStderr();
    {
        SquareWaveAudio audio(/*muted=*/false);
        EXPECT_TRUE(audio.playing()) << SDL_GetError();
        EXPECT_EQ(audio.failure(), "");
        audio.setFrequencyHz(440);
        // Gives SDL's audio thread time to run while the tone is set, so a complaint during
        // playback would be captured too.
        SDL_Delay(20);
        audio.setFrequencyHz(0);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace platform
