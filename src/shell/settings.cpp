/*
 * Keeps the user settings in a small file of fixed-size binary records and carries them into the
 * running program. Reading goes from bytes through decode, which checks each field, to
 * settingsRecord(), and from there to the live values in core::state(). Writing goes the other way
 * from settingsRecord() alone, so a changed live value must be put into the record before
 * writeSettingsRecord is called. Files are written through AtomicFileWriter, and nothing counts as
 * saved until its commit succeeds.
 */
#include "shell/settings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "shell/bilingual.h"

namespace shell {
namespace {

constexpr const char* settingsFileName = "asetuk.set";

using RecordBytes = std::array<std::uint8_t, settingsRecordBytes>;

// Low byte first, whatever the machine's own order: the bytes 0x34, 0x12 give 0x1234. The offset
// must leave room for a second byte.
std::uint16_t wordAt(const RecordBytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

void putWord(RecordBytes& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Bytes 0 and 1 are the switches, and the words start at 3, 5 and 7. decode uses the same offsets,
// so a change here must be made there too.
RecordBytes encode(const SettingsRecord& record) {
    RecordBytes bytes{};
    bytes[0] = record.speedUp;
    bytes[1] = record.soundEffects;
    // Written as 0 and not looked at by decode; it keeps the words behind it in their places.
    bytes[2] = 0;
    putWord(bytes, 3, record.backgroundFive);
    putWord(bytes, 5, record.backgroundNine);
    putWord(bytes, 7, record.language);
    return bytes;
}

// A value outside its field's range comes from a damaged or foreign file; that field starts
// from its default rather than reaching the screens as a colour or language nobody has.
SettingsRecord decode(const RecordBytes& bytes) {
    const SettingsRecord defaults;
    SettingsRecord record;
    // Each field is judged by itself: a background of 16 falls back to its default while the other
    // fields keep what the file says.
    auto isSwitch = [](unsigned value) { return value <= 1; };
    auto isColour = [](unsigned value) { return value <= 15; };
    record.speedUp = isSwitch(bytes[0]) ? bytes[0] : defaults.speedUp;
    record.soundEffects = isSwitch(bytes[1]) ? bytes[1] : defaults.soundEffects;
    std::uint16_t five = wordAt(bytes, 3);
    std::uint16_t nine = wordAt(bytes, 5);
    std::uint16_t language = wordAt(bytes, 7);
    record.backgroundFive = isColour(five) ? five : defaults.backgroundFive;
    record.backgroundNine = isColour(nine) ? nine : defaults.backgroundNine;
    record.language = language <= static_cast<std::uint16_t>(core::Language::finnish)
                          ? language
                          : defaults.language;
    return record;
}

bool createWithDefaults() {
    platform::AtomicFileWriter writer(settingsFileName);
    RecordBytes bytes = encode(SettingsRecord{});
    // The commit is tried only after a complete write.
    return writer.write(bytes.data(), bytes.size()) && writer.commit();
}

// The last whole record of the file; nothing when the file cannot be opened. A file without
// a whole record reads as the defaults, and a broken record at the end is passed over.
std::optional<SettingsRecord> lastRecordOfFile() {
    auto path = platform::findFile(settingsFileName);
    if (!path) return std::nullopt;
    std::FILE* file = platform::openRegularFile(*path);
    if (!file) return std::nullopt;
    SettingsRecord last;
    // Each whole record replaces the one before it, and a short read ends the loop: a file of two
    // and a half records gives the second.
    RecordBytes bytes{};
    while (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size()) last = decode(bytes);
    std::fclose(file);
    return last;
}

// A missing file gives an empty content, but one that cannot be opened or read gives nothing.
// writeSettingsRecord needs the difference: it may start a new file in the first case and must not
// replace the old one in the second.
std::optional<std::vector<std::uint8_t>> wholeFile() {
    auto path = platform::findFile(settingsFileName);
    if (!path) return std::vector<std::uint8_t>{};
    std::FILE* file = platform::openRegularFile(*path);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> content;
    std::array<std::uint8_t, 512> block{};
    std::size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0)
        content.insert(content.end(), block.begin(), block.begin() + got);
    // fread returns 0 at the end of the file and on an error alike, so the error flag is asked,
    // and before fclose, after which the file may not be used.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return content;
}

}  // namespace

void applySettingsRecord(const SettingsRecord& record) {
    core::ProgramState& live = core::state();
    live.speedUp = record.speedUp != 0;
    live.soundEffects = record.soundEffects != 0;
    live.backgroundFive = record.backgroundFive;
    live.backgroundNine = record.backgroundNine;
}

// Any value other than Finnish counts as English.
core::Language languageOfRecord(const SettingsRecord& record) {
    return record.language == static_cast<std::uint16_t>(core::Language::finnish)
               ? core::Language::finnish
               : core::Language::english;
}

core::Language languageOfSettingsFile() {
    const std::optional<SettingsRecord> record = lastRecordOfFile();
    return record ? languageOfRecord(*record) : core::Language::english;
}

// Changes neither the record nor the file.
void switchLanguage() {
    core::ProgramState& live = core::state();
    live.language = core::otherLanguage(live.language);
}

SettingsRecord& settingsRecord() {
    return core::state().settingsRecord;
}

bool readSettings() {
    bool fileUsable = true;
    auto record = lastRecordOfFile();
    if (!record) {
        fileUsable = createWithDefaults();
        // Read back from the new file, so success also means that the file can be opened. If this
        // fails too, the defaults are used and the result is false.
        record = lastRecordOfFile();
    }
    settingsRecord() = record.value_or(SettingsRecord{});
    applySettingsRecord(settingsRecord());
    core::state().language = languageOfRecord(settingsRecord());
    return fileUsable && record.has_value();
}

bool writeSettingsRecord() {
    // The new file is the record followed by everything after the old first record, written
    // through a temporary, so the records behind the first survive and a failed write keeps
    // the old file whole.
    auto content = wholeFile();
    // Without the old content the records behind the first would be lost, so nothing is written.
    if (!content) return false;
    RecordBytes bytes = encode(settingsRecord());
    // An empty or short file grows to one whole record; a longer one keeps its length.
    if (content->size() < bytes.size()) content->resize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), content->begin());
    platform::AtomicFileWriter writer(settingsFileName);
    return writer.write(content->data(), content->size()) && writer.commit();
}

// Holds the program for 1.5 seconds and leaves the colours at 12 on 0, so the caller sets its own
// before it writes again.
void reportSettingsNotSaved() {
    platform::TextConsole& screen = platform::screen();
    screen.textBackground(0);
    screen.textColor(12);
    screen.gotoXY(1, 24);
    screen.write(say("the settings could not be saved ", "asetuksia ei voitu tallentaa "));
    platform::machine().pauseMs(1500);
}

}  // namespace shell
