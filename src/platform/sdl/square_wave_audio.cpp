#include "platform/sdl/square_wave_audio.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/quiet_alsa_errors.h"

namespace platform {
namespace {
// A quarter of full scale: the speaker was a plain beeper, not meant to be loud.
constexpr Sint16 amplitude = 8000;
constexpr int wantedSampleRateHz = 44100;
// About 12 ms a buffer keeps a tone's start and end close to the program's timing.
constexpr Uint16 bufferSamples = 512;
}  // namespace

SquareWaveAudio::SquareWaveAudio(bool muted) {
    if (muted) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = SDL_GetError();
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = wantedSampleRateHz;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    wanted.callback = &SquareWaveAudio::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    {
        QuietAlsaErrors quiet;
        device_ =
            SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    if (device_ == 0) {
        failure_ = SDL_GetError();
        // Nothing will play, so the driver's threads need not run either.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRateHz_ = obtained.freq;
    // The device starts paused and stays so until the first tone.
}

SquareWaveAudio::~SquareWaveAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SquareWaveAudio::setFrequencyHz(int frequencyHz) {
    if (frequencyHz < 0) frequencyHz = 0;
    if (device_ == 0 || frequencyHz == frequencyHz_) return;
    frequencyHz_ = frequencyHz;
    sharedFrequencyHz_.store(frequencyHz, std::memory_order_relaxed);
    SDL_PauseAudioDevice(device_, frequencyHz == 0 ? 1 : 0);
}

void SquareWaveAudio::fill(void* self, Uint8* stream, int length) {
    static_cast<SquareWaveAudio*>(self)->fill(reinterpret_cast<Sint16*>(stream),
                                              length / static_cast<int>(sizeof(Sint16)));
}

void SquareWaveAudio::fill(Sint16* samples, int count) {
    int frequencyHz = sharedFrequencyHz_.load(std::memory_order_relaxed);
    // Frequencies above half the sample rate would only alias into other tones.
    if (frequencyHz <= 0 || frequencyHz * 2 > sampleRateHz_) {
        for (int i = 0; i < count; ++i) samples[i] = 0;
        return;
    }
    double step = static_cast<double>(frequencyHz) / sampleRateHz_;
    for (int i = 0; i < count; ++i) {
        samples[i] = phase_ < 0.5 ? amplitude : static_cast<Sint16>(-amplitude);
        phase_ += step;
        if (phase_ >= 1.0) phase_ -= std::floor(phase_);
    }
}

}  // namespace platform
