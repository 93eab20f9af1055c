/*
 * Keeps one sounding tone and moves it to the finished list when it stops or its frequency
 * changes.
 */
#include "platform/speaker.h"

namespace platform {

void Speaker::toneOn(int frequencyHz, std::uint64_t nowMs) {
    // Repeating the sounding frequency neither splits the tone nor restarts its length.
    if (sounding_ && frequencyHz == frequencyHz_) return;
    toneOff(nowMs);
    sounding_ = true;
    frequencyHz_ = frequencyHz;
    startMs_ = nowMs;
}

void Speaker::toneOff(std::uint64_t nowMs) {
    if (!sounding_) return;
    finished_.push_back({frequencyHz_, startMs_, nowMs - startMs_});
    sounding_ = false;
}

std::vector<Tone> Speaker::tones(std::uint64_t nowMs) const {
    std::vector<Tone> all = finished_;
    if (sounding_) all.push_back({frequencyHz_, startMs_, nowMs - startMs_});
    return all;
}

}  // namespace platform
