/*
 * Runs the stored fuzz inputs for the journal import through checkJournalInput, so they are tested
 * without a fuzzer too.
 */
#include <gtest/gtest.h>

#include "journal_input_check.h"
#include "support/fuzz_inputs.h"

namespace exchange {
namespace {

TEST(JournalImport, FuzzCorpusAndPastFindingsImportAsSoundTreesOrOneLineErrors) {
    testsupport::expectEveryFuzzInputPasses(KS_TEST_DATA_DIR, "exchange", "journal",
                                            testing::checkJournalInput);
}

}  // namespace
}  // namespace exchange
