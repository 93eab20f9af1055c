// Builds a directory of odd entries from arbitrary bytes and lets OPEN's chooser list, page and
// open them; file_chooser_input_check.h says how an input is read and what must hold.
#include <cstdint>

#include "fault.h"
#include "file_chooser_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::abortOnFault("file chooser", tree::testing::checkFileChooserInput(data, size));
    return 0;
}
