#pragma once
// The settings file "asetuk.set": records of five user settings that survive between runs.
// The file is read once at start-up, where the last record counts, and the configuration
// screen writes its record back over the first one.
#include <cstddef>
#include <cstdint>

namespace shell {

// One record of the file, 9 bytes little-endian: speedUp, soundEffects, a reserved byte,
// backgroundFive (2), backgroundNine (2), language (2). The defaults are those of a new file.
struct SettingsRecord {
    std::uint8_t speedUp = 0;
    std::uint8_t soundEffects = 1;
    std::uint8_t reserved = 0;  // written as 0, never read
    std::uint16_t backgroundFive = 8;
    std::uint16_t backgroundNine = 8;
    std::uint16_t language = 1;  // 0 is read as English
};

constexpr std::size_t settingsRecordBytes = 9;

// The record as read at start-up and edited by the configuration screen. The live values the
// rest of the program uses are in core::state(); the record reaches them only when copied.
SettingsRecord& settingsRecord();

// Start-up: reads the file, creating it with the defaults when it cannot be opened, and copies
// the record into the live values. A file shorter than one record gives the defaults, and a
// field out of range gives its default. False when a missing file could not be created; the
// program then runs on the defaults.
bool readSettings();

// Writes the record over the first record of the file and keeps whatever follows it. False
// when the file could not be written; the old file is then left as it was.
bool writeSettingsRecord();

// One line at row 24 that the settings were not saved, held long enough to be read.
void reportSettingsNotSaved();

}  // namespace shell
