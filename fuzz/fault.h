#pragma once
// Every fuzz target checks one input with the check its unit tests share and ends the run on a
// fault: libFuzzer reports the abort as a crash and keeps the input in its artifacts, to be
// kept as a regression fixture beside the tests of the reader.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

inline void abortOnFault(const char* target, const std::string& fault) {
    if (fault.empty()) return;
    std::fprintf(stderr, "%s fuzz: %s\n", target, fault.c_str());
    std::abort();
}

}  // namespace fuzzing
