#pragma once
// One input of the photo fuzz target, checked. The first byte says whether a label file lies
// beside the picture (bit 0); the next two give its length, low byte first, and that many
// bytes are the label file PIC.nim; the rest is the picture PIC.PCX. The picture is shown by
// pcxDisplay, which must either leave it in its header's mode with every pixel one of the
// mode's colours, or report a problem in text mode. Then showPhoto runs with a right click, a
// typed text, a move and Esc: it must come back in text mode without waiting for more, and
// when the picture was shown the label file must then hold exactly one record, as the labels
// read from the input's last whole record (with the text placed) have it. The fuzz target
// aborts on a fault; the unit tests run the seed corpus and every past finding through the
// same check.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/program_state.h"
#include "genealogy/pcx_display.h"
#include "genealogy/pcx_header.h"
#include "genealogy/photo_labels.h"
#include "genealogy/show_photo.h"
#include "platform/machine.h"
#include "support/scratch_directory.h"
#include "support/scripted_program.h"

namespace genealogy::testing {

inline std::string fileBytes(const char* name) {
    std::ifstream file(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The fault of the picture as pcxDisplay left the screen, or an empty text.
inline std::string displayFault(bool shown, std::string_view picture) {
    const platform::Video& video = platform::machine().video();
    if (!shown) {
        return video.display() == platform::DisplayKind::text
                   ? std::string{}
                   : "a picture that was not shown left the graphics screen on";
    }
    if (picture.size() < pcxHeaderSize) return "a picture shorter than its header was shown";
    const PcxHeader header = parsePcxHeader(std::span<const std::uint8_t, pcxHeaderSize>(
        reinterpret_cast<const std::uint8_t*>(picture.data()), pcxHeaderSize));
    if (pcxProblem(header) != PcxProblem::none) return "a picture with a bad header was shown";
    if (video.biosMode() != pcxScreenFor(header).biosMode)
        return "the picture is not in its header's mode";
    const platform::Framebuffer& frame = video.frame();
    for (std::uint8_t pixel : frame.pixels)
        if (frame.colours < 256 && pixel >= frame.colours)
            return "a pixel outside the mode's colours";
    return {};
}

// The labels the label file should hold after the text "x" was placed at (200, 100).
inline LabelRecord expectedLabels(bool labelFileGiven, std::string_view labelFile) {
    PhotoLabels labels = freeLabels();
    if (labelFileGiven) {
        std::FILE* file = fmemopen(const_cast<char*>(labelFile.data()), labelFile.size(), "rb");
        if (file) {
            labels = readLabelFile(file);
            std::fclose(file);
        }
    }
    storeLabel(labels, "x", 200, 100);
    return toLabelRecord(labels);
}

// The fault found with this input, or an empty string.
inline std::string checkPhotoInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return {};
    const bool labelFileGiven = data[0] & 1;
    const std::size_t labelSize = std::min<std::size_t>(data[1] | data[2] << 8, size - 3);
    const std::string_view labelFile(reinterpret_cast<const char*>(data) + 3, labelSize);
    const std::string_view picture(reinterpret_cast<const char*>(data) + 3 + labelSize,
                                   size - 3 - labelSize);
    // A label file empty of bytes still fits in memory (fmemopen needs one byte).
    const std::string labelCopy = std::string(labelFile) + '\0';
    const std::string_view labelView(labelCopy.data(), labelFile.size());

    testsupport::ScratchDirectory directory;
    testsupport::ScriptedProgram program(core::Program::kantelvo);
    testsupport::writeFile("PIC.PCX", picture);
    if (labelFileGiven) testsupport::writeFile("PIC.nim", labelFile);

    bool shown = false;
    if (!program.run([&] { shown = pcxDisplay("PIC.PCX"); })) return "pcxDisplay waited for input";
    if (std::string fault = displayFault(shown, picture); !fault.empty()) return fault;

    program.script.rightClick(200, 100).type("x").key('\r').move(205, 98).key('\x1b');
    if (!program.run([] { showPhoto("PIC.PCX"); })) return "showPhoto still waited for input";
    if (platform::machine().video().display() != platform::DisplayKind::text)
        return "showPhoto came back on the graphics screen";
    if (!shown) return {};
    if (!program.script.finished()) return "the picture was left before its last event";
    const std::string written = fileBytes("PIC.nim");
    if (written.size() != labelRecordBytes) return "the label file is not one record";
    const LabelRecord expected = expectedLabels(labelFileGiven, labelView);
    if (written != std::string(expected.begin(), expected.end()))
        return "the label file does not hold the labels with the text placed";
    return {};
}

}  // namespace genealogy::testing
