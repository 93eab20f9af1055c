/*
 * Carries out one dump command by turning the machine's present text, picture or tones into file
 * content and writing it to the command's path. Text and tones are built as strings and go through
 * writeFile, while the picture is rendered and handed to writePng. Failures come back as a message
 * and are not thrown.
 */
#include "platform/script/screen_dumps.h"

#include <fstream>

#include "platform/screen_image.h"
#include "platform/script/screen_text.h"

namespace platform {
namespace {

// An existing file is replaced. The stream is closed before it is tested because buffered bytes
// may reach the disk only then, so a full disk can show up as late as that; a failed open leaves
// the same failed state and needs no test of its own.
std::string writeFile(const std::string& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    file.close();
    if (!file) return "cannot write " + path;
    return {};
}

}  // namespace

// A tone of 440 Hz that starts at 100 ms and lasts 50 ms becomes the line "440 100 50". With no
// tones the text is empty, and takeDump still creates the file.
std::string tonesAsText(const std::vector<Tone>& tones) {
    std::string text;
    for (const Tone& tone : tones)
        text += std::to_string(tone.frequencyHz) + " " + std::to_string(tone.startMs) + " " +
                std::to_string(tone.lengthMs) + "\n";
    return text;
}

std::string takeDump(const ScriptCommand& dump, Machine& machine) {
    switch (dump.kind) {
        case CommandKind::dumpText:
            return writeFile(dump.path, screenAsUtf8(machine.console()));
        case CommandKind::dumpTones:
            return writeFile(dump.path,
                             tonesAsText(machine.speaker().tones(machine.clock().nowMs())));
        case CommandKind::dumpPng:
            // Blinking text in its visible phase, so the same run always gives the same picture.
            if (!writePng(renderScreen(machine.video(), machine.mouse(), true), dump.path))
                return "cannot write " + dump.path;
            return {};
        default:
            return "not a dump";
    }
}

}  // namespace platform
