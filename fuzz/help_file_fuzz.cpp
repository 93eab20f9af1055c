// Feeds arbitrary bytes to the help viewer as its help file and pages through one topic;
// help_file_input_check.h says how an input is read and what must hold.
#include <cstdint>

#include "fault.h"
#include "help_file_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::abortOnFault("help file", help::testing::checkHelpFileInput(data, size));
    return 0;
}
