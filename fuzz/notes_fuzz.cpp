// Feeds arbitrary bytes to the notes editor as its notes file, saves and reads it again;
// notes_input_check.h says how an input is read and what must hold.
#include <cstdint>

#include "fault.h"
#include "notes_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::abortOnFault("notes", editor::testing::checkNotesInput(data, size));
    return 0;
}
