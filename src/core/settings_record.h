#pragma once
// One record of the settings file "asetuk.set".
#include <cstddef>
#include <cstdint>

namespace core {

// 9 bytes little-endian: speedUp, soundEffects, a reserved byte, backgroundFive (2),
// backgroundNine (2), language (2). The defaults are those of a new file.
struct SettingsRecord {
    std::uint8_t speedUp = 0;
    std::uint8_t soundEffects = 1;
    std::uint8_t reserved = 0;  // written as 0, never read
    std::uint16_t backgroundFive = 8;
    std::uint16_t backgroundNine = 8;
    std::uint16_t language = 1;  // 0 is read as English
};

constexpr std::size_t settingsRecordBytes = 9;

}  // namespace core
