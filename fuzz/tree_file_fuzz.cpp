// Feeds arbitrary bytes to the tree file loader; tree_file_input_check.h says how an input is
// read and what must hold after each load. A fault aborts, which the fuzzer reports as a crash
// and keeps the input; dropped into tests/tree/fixtures/, that input becomes a unit test.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tree_file_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = tree::testing::checkTreeFileInput(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "tree file fuzz: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
