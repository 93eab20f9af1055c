/*
 * Answers questions about drivers from one constant table, built on first use and indexed by
 * driver number. The three lookups check the number before indexing, so an unknown one gets an
 * empty mode, -1 or false.
 */
#include "platform/graphics_drivers.h"

#include <array>
#include <vector>

namespace platform {
namespace {

struct DriverEntry {
    std::vector<ModeInfo> modes;  // indexed by mode number; colours 0 where a number is unused
    int highest;
    bool linked;
};

// The position of a row is its driver number, so rows must keep the order of the constants in
// namespace driver, with slot 0 filled for detect.
const std::array<DriverEntry, 11>& drivers() {
    constexpr ModeInfo none{0, 0, 0};
    constexpr ModeInfo cga4{320, 200, 4}, cgaHigh{640, 200, 2};
    constexpr ModeInfo ega200{640, 200, 16}, ega350{640, 350, 16};
    static const std::array<DriverEntry, 11> table = {{
        {{}, -1, false},                                              // 0: detect
        {{cga4, cga4, cga4, cga4, cgaHigh}, 4, true},                 // CGA
        {{cga4, cga4, cga4, cga4, cgaHigh, {640, 480, 2}}, 5, true},  // MCGA
        {{ega200, ega350}, 1, true},                                  // EGA
        {{ega200, {640, 350, 4}}, 1, true},                           // EGA with 64K
        {{none, none, none, {640, 350, 2}}, 3, true},                 // EGA monochrome
        {{{640, 480, 256}, {1024, 768, 256}}, 1, false},              // IBM 8514
        {{{720, 348, 2}}, 0, true},                                   // Hercules
        {{cga4, cga4, cga4, cga4, cgaHigh, {640, 400, 2}}, 5, true},  // AT&T 400-line
        {{ega200, ega350, {640, 480, 16}}, 2, true},                  // VGA
        {{{720, 350, 2}}, 0, true},                                   // PC 3270
    }};
    return table;
}

}  // namespace

ModeInfo driverModeInfo(int driver, int mode) {
    if (driver < 1 || driver >= static_cast<int>(drivers().size())) return {};
    const DriverEntry& entry = drivers()[driver];
    // Unused numbers inside a list need no test of their own: driver 5, mode 0 returns the none
    // entry, whose colours are 0.
    if (!entry.linked || mode < 0 || mode >= static_cast<int>(entry.modes.size())) return {};
    return entry.modes[mode];
}

// The linked flag is not consulted: driver 6 reports mode 1 although driverModeInfo() returns
// nothing for it.
int highestMode(int driver) {
    if (driver < 1 || driver >= static_cast<int>(drivers().size())) return -1;
    return drivers()[driver].highest;
}

bool driverLinked(int driver) {
    return driver >= 1 && driver < static_cast<int>(drivers().size()) && drivers()[driver].linked;
}

}  // namespace platform
