#pragma once
// The PC speaker: one square-wave tone at a time. Every tone is recorded with its start and
// length so headless runs can be checked; a window front end plays the current frequency.
#include <cstdint>
#include <vector>

namespace platform {

struct Tone {
    int frequencyHz = 0;
    std::uint64_t startMs = 0;
    std::uint64_t lengthMs = 0;
};

class Speaker {
  public:
    void toneOn(int frequencyHz, std::uint64_t nowMs);
    void toneOff(std::uint64_t nowMs);
    // 0 when silent.
    int currentFrequencyHz() const { return sounding_ ? frequencyHz_ : 0; }
    // Finished tones, and the one sounding now with its length so far.
    std::vector<Tone> tones(std::uint64_t nowMs) const;
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

  private:
    std::vector<Tone> finished_;
    bool sounding_ = false;
    int frequencyHz_ = 0;
    std::uint64_t startMs_ = 0;
    bool muted_ = false;
};

}  // namespace platform
