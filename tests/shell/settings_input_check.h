#pragma once
// One input of the settings fuzz target, checked: the input is the whole settings file. Reading
// it at start-up must leave the file as it was and give settings the program can use; SAVE
// CHANGES must then put the record over the first nine bytes, keep every byte after them, and
// be read back at the next start when no later record hides it. The fuzz target aborts on a
// fault; the unit tests run the seed corpus and every past finding through the same check.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "core/program_state.h"
#include "shell/settings.h"
#include "support/scratch_directory.h"

namespace shell::testing {

inline std::string settingsFileBytes() {
    std::ifstream file("asetuk.set", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The nine bytes of a record as the file keeps it; the reserved byte is written as 0.
inline std::string settingsRecordImage(const SettingsRecord& record) {
    auto word = [](std::uint16_t value) {
        return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    };
    return std::string{static_cast<char>(record.speedUp), static_cast<char>(record.soundEffects),
                       '\0'} +
           word(record.backgroundFive) + word(record.backgroundNine) + word(record.language);
}

inline std::string settingsFault(const SettingsRecord& record) {
    const core::ProgramState& live = core::state();
    if (live.language != core::Language::english && live.language != core::Language::finnish)
        return "the live language is neither English nor Finnish";
    if (live.backgroundFive < 0 || live.backgroundFive > 15 || live.backgroundNine < 0 ||
        live.backgroundNine > 15)
        return "a live background is no colour";
    if (record.speedUp > 1 || record.soundEffects > 1 || record.backgroundFive > 15 ||
        record.backgroundNine > 15 ||
        record.language > static_cast<std::uint16_t>(core::Language::finnish))
        return "the record holds a value out of its range";
    if (live.speedUp != (record.speedUp != 0) || live.soundEffects != (record.soundEffects != 0))
        return "the live switches differ from the record";
    return {};
}

// The fault found with this input, or an empty string.
inline std::string checkSettingsInput(const std::uint8_t* data, std::size_t size) {
    testsupport::ScratchDirectory directory;
    const std::string original(reinterpret_cast<const char*>(data), size);
    testsupport::writeFile("asetuk.set", original);
    core::resetState(core::Program::kantelvo);

    if (!readSettings()) return "a settings file that is there was not read";
    if (settingsFileBytes() != original) return "reading changed the file";
    if (std::string fault = settingsFault(settingsRecord()); !fault.empty()) return fault;

    // SAVE CHANGES after switching speed-up on the configuration screen.
    SettingsRecord saved = settingsRecord();
    saved.speedUp = saved.speedUp ? 0 : 1;
    settingsRecord() = saved;
    if (!writeSettingsRecord()) return "the record could not be written";
    const std::string written = settingsFileBytes();
    const std::string image = settingsRecordImage(saved);
    if (written.size() != std::max(original.size(), image.size()))
        return "writing changed the length of the file";
    if (written.compare(0, image.size(), image) != 0)
        return "the first record is not the one saved";
    if (original.size() > image.size() &&
        written.compare(image.size(), std::string::npos, original, image.size()) != 0)
        return "the bytes after the first record were not kept";

    // With one record in the file, the next start reads the one just saved.
    core::resetState(core::Program::kantelvo);
    if (!readSettings()) return "the saved file was not read";
    if (written.size() < 2 * image.size() && settingsRecordImage(settingsRecord()) != image)
        return "the saved record was not read back";
    return settingsFault(settingsRecord());
}

}  // namespace shell::testing
