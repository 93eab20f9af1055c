#pragma once
// The PC speaker through SDL audio: a square wave at the frequency last set, silence at 0.
// When no audio device opens, or sound is muted, it stays silent and does nothing else: a
// missing sound card never stops a program, and the sound driver's own complaints about it are
// kept off standard error; failure() says why, for the one line the front end writes.
#include <SDL_audio.h>

#include <atomic>
#include <string>

namespace platform {

class SquareWaveAudio {
  public:
    // Opens the default output device unless muted.
    explicit SquareWaveAudio(bool muted);
    ~SquareWaveAudio();
    SquareWaveAudio(const SquareWaveAudio&) = delete;
    SquareWaveAudio& operator=(const SquareWaveAudio&) = delete;

    bool playing() const { return device_ != 0; }
    // Why no device opened; empty when muted or playing.
    const std::string& failure() const { return failure_; }
    // 0 is silence. The device is paused while silent, so a quiet program costs no work.
    void setFrequencyHz(int frequencyHz);

  private:
    static void fill(void* self, Uint8* stream, int length);
    void fill(Sint16* samples, int count);

    SDL_AudioDeviceID device_ = 0;
    std::string failure_;
    int sampleRateHz_ = 0;
    int frequencyHz_ = 0;                    // owned by the program's thread
    std::atomic<int> sharedFrequencyHz_{0};  // read by the audio thread
    double phase_ = 0.0;                     // owned by the audio thread, in periods
};

}  // namespace platform
