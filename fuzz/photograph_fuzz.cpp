// Feeds arbitrary bytes to the photograph readers under a name of each kind, and reduces what
// they read to the colour registers; photograph_input_check.h says what must hold.
#include <cstdint>

#include "fault.h"
#include "photograph_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::abortOnFault("photograph", genealogy::testing::checkPhotographInput(data, size));
    return 0;
}
