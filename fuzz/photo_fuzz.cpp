// Feeds arbitrary bytes to the PCX reader as a picture and to the label reader as its label
// file, and places a label on the picture; photo_input_check.h says what must hold.
#include <cstdint>

#include "fault.h"
#include "photo_input_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::abortOnFault("photo", genealogy::testing::checkPhotoInput(data, size));
    return 0;
}
