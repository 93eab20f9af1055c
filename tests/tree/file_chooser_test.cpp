#include <gtest/gtest.h>

#include "file_chooser_input_check.h"
#include "support/fuzz_inputs.h"

namespace tree {
namespace {

// The fuzz target's seed corpus and every input with which it once found a fault, through the
// fuzz target's own check: each directory of odd entries is listed, paged and opened from.
TEST(FileChooser, FuzzCorpusAndPastFindingsListAndOpenSoundly) {
    testsupport::expectEveryFuzzInputPasses(KS_TEST_DATA_DIR, "tree", "file_chooser",
                                            testing::checkFileChooserInput);
}

}  // namespace
}  // namespace tree
