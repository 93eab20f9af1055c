#include <gtest/gtest.h>

#include "notes_input_check.h"
#include "support/fuzz_inputs.h"

namespace editor {
namespace {

// The fuzz target's seed corpus and every input with which it once found a fault, through the
// fuzz target's own check: each notes file is read, saved and read back.
TEST(NotesFile, FuzzCorpusAndPastFindingsReadSaveAndReadBackSoundly) {
    testsupport::expectEveryFuzzInputPasses(KS_TEST_DATA_DIR, "editor", "notes",
                                            testing::checkNotesInput);
}

}  // namespace
}  // namespace editor
