/*
 * Supplies the calendar and random parts of Clock; date and time come from the host's local time
 * even when the random seed is fixed.
 */
#include "platform/clock.h"

#include <ctime>

namespace platform {
namespace {
std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
}  // namespace

CalendarDate Clock::today() const {
    std::tm local = localNow();
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TimeOfDay Clock::timeOfDay() const {
    std::tm local = localNow();
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

void Clock::randomize() {
    generator_.seed(deterministic_ ? 12345u : static_cast<unsigned>(std::time(nullptr)));
}

int Clock::random(int range) {
    // An empty range would give the distribution an upper bound below its lower one.
    if (range <= 0) return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(generator_);
}

}  // namespace platform
