// Feeds arbitrary bytes to the tree file loader; tree_file_input_check.h says how an input is
// read and what must hold after each load.
#include <cstdint>

#include "fault.h"
#include "tree_file_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::abortOnFault("tree file", tree::testing::checkTreeFileInput(data, size));
    return 0;
}
