/*
 * Runs checkGedcomInput over the stored fuzz inputs as a unit test; an empty string from it means
 * no fault.
 */
#include <gtest/gtest.h>

#include "gedcom_input_check.h"
#include "support/fuzz_inputs.h"

namespace exchange {
namespace {

TEST(GedcomImport, FuzzCorpusAndPastFindingsImportAsSoundTrees) {
    testsupport::expectEveryFuzzInputPasses(KS_TEST_DATA_DIR, "exchange", "gedcom",
                                            testing::checkGedcomInput);
}

}  // namespace
}  // namespace exchange
