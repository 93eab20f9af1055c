#pragma once
// The inputs a fuzz target is known by: its seed corpus (fuzz/corpus/<target>/) and every input
// with which it once found a fault, kept beside the tests of its folder
// (tests/<folder>/fixtures/<target>/). The unit tests run them all through the target's own
// check, so a fault the fuzzer found stays mended in every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct FuzzInput {
    std::filesystem::path path;
    std::string bytes;
};

inline std::vector<FuzzInput> fuzzInputs(const std::filesystem::path& testsDirectory,
                                         std::string_view folder, std::string_view target) {
    const std::filesystem::path places[] = {
        testsDirectory / ".." / "fuzz" / "corpus" / target,
        testsDirectory / folder / "fixtures" / target,
    };
    std::vector<FuzzInput> inputs;
    for (const auto& place : places) {
        if (!std::filesystem::is_directory(place)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(place)) {
            std::ifstream file(entry.path(), std::ios::binary);
            inputs.push_back({entry.path(), std::string(std::istreambuf_iterator<char>(file),
                                                        std::istreambuf_iterator<char>())});
        }
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const FuzzInput& a, const FuzzInput& b) { return a.path < b.path; });
    return inputs;
}

// Each input through the check, which gives the fault it found or an empty text.
template <typename Check>
void expectEveryFuzzInputPasses(const std::filesystem::path& testsDirectory,
                                std::string_view folder, std::string_view target, Check check) {
    const std::vector<FuzzInput> inputs = fuzzInputs(testsDirectory, folder, target);
    for (const FuzzInput& input : inputs) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(input.bytes.data());
        EXPECT_EQ(check(bytes, input.bytes.size()), "") << input.path;
    }
    EXPECT_FALSE(inputs.empty()) << "the seed corpus of " << target << " is missing";
}

}  // namespace testsupport
