#pragma once
// The settings file "asetuk.set": records of five user settings that survive between runs.
// The file is read once at start-up, where the last record counts, and the configuration
// screen writes its record back over the first one.
#include "core/program_state.h"
#include "core/settings_record.h"

namespace shell {

using core::SettingsRecord;
using core::settingsRecordBytes;

// The record as read at start-up and edited by the configuration screen, kept in the program
// state. The live values the rest of the program uses are beside it in core::state(); the
// record reaches them only when copied.
SettingsRecord& settingsRecord();

// Start-up: reads the file, creating it with the defaults when it cannot be opened, and copies
// the record into the live values. A file shorter than one record gives the defaults, and a
// field out of range gives its default. False when a missing file could not be created; the
// program then runs on the defaults.
bool readSettings();

// The record's speed-up and sound switches and background colours become the live values. The
// language has only its live value, which start-up takes from the record (0 is English) and
// the configuration screen's language row writes back into it.
void applySettingsRecord(const SettingsRecord& record);

// The language of the settings file of the directory worked in, read without creating the
// file; English when there is none (for the conversions, which write nothing else).
core::Language languageOfSettingsFile();
core::Language languageOfRecord(const SettingsRecord& record);

// The live language becomes the other one. The help of the new language is read by the caller.
void switchLanguage();

// Writes the record over the first record of the file and keeps whatever follows it. False
// when the file could not be written; the old file is then left as it was.
bool writeSettingsRecord();

// One line at row 24 that the settings were not saved (or could not be created), held long
// enough to be read.
void reportSettingsNotSaved();

}  // namespace shell
