#pragma once
// Helpers of the GEDCOM tests: a GEDCOM text read as the import reads a file, and the fields of
// a person as text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "exchange/character_sets.h"
#include "exchange/gedcom_import.h"
#include "exchange/gedcom_records.h"
#include "exchange/gedcom_root.h"
#include "platform/cp437.h"
#include "tree/nodes.h"

namespace exchange::testing {

// The file's bytes read and its tree imported from the individual with the most descendants.
inline ImportedTree importText(std::string_view bytes) {
    auto file = readGedcomRecords(gedcomTextAsUtf8(std::string(bytes)));
    if (!file || file->individuals.empty()) {
        ADD_FAILURE() << "the text did not read as a GEDCOM file with individuals";
        return {};
    }
    return importDescendants(*file, defaultRoot(*file));
}

// A name field or short string as UTF-8 without the blanks at its end.
inline std::string trimmed(std::string_view cp437) {
    std::string text = platform::toUtf8(cp437);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline std::string fieldText(const core::NameField& field) {
    return trimmed(core::nameFieldText(field));
}

template <int Capacity>
std::string fieldText(const core::ShortString<Capacity>& field) {
    return trimmed(field.text());
}

}  // namespace exchange::testing
