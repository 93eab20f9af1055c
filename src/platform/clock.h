#pragma once
// Time as the program sees it: milliseconds since start (virtual in headless runs, real in a
// window), the calendar date and time, and the random numbers.
#include <cstdint>
#include <random>

namespace platform {

struct CalendarDate {
    int year = 1990, month = 1, day = 1;
};

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
};

class Clock {
  public:
    std::uint64_t nowMs() const { return nowMs_; }
    // Front ends advance the time; it never goes back.
    void advanceTo(std::uint64_t ms) {
        if (ms > nowMs_) nowMs_ = ms;
    }
    void advanceBy(std::uint64_t ms) { nowMs_ += ms; }

    CalendarDate today() const;
    TimeOfDay timeOfDay() const;

    // A new seed: from the wall clock in a window, fixed in headless runs so they repeat.
    void randomize();
    void setDeterministic(bool deterministic) { deterministic_ = deterministic; }
    // A whole number in 0 .. range - 1 (0 when range is not positive).
    int random(int range);

  private:
    std::uint64_t nowMs_ = 0;
    bool deterministic_ = false;
    std::mt19937 generator_{12345};
};

}  // namespace platform
