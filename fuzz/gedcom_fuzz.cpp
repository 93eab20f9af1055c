// Feeds arbitrary bytes to kantelvo's GEDCOM import; gedcom_input_check.h says how an input is
// read and what must hold after each import.
#include <cstdint>

#include "fault.h"
#include "gedcom_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::abortOnFault("gedcom", exchange::testing::checkGedcomInput(data, size));
    return 0;
}
