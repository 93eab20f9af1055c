// Feeds arbitrary bytes to the settings reader as the settings file, then saves over it;
// settings_input_check.h says what must hold.
#include <cstdint>

#include "fault.h"
#include "settings_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::abortOnFault("settings", shell::testing::checkSettingsInput(data, size));
    return 0;
}
