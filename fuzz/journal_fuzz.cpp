// Feeds arbitrary bytes to saldoma's journal import; journal_input_check.h says how an input is
// read and what must hold after each import.
#include <cstdint>

#include "fault.h"
#include "journal_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::abortOnFault("journal", exchange::testing::checkJournalInput(data, size));
    return 0;
}
