#include "notes_records.h"

#include <fstream>

#include "checked_text.h"

namespace demo {

namespace {

constexpr std::size_t lineLength = 80;
// The editors look for the end of the text in the first 78 columns only, so a line reaching
// further would be dropped when they save it again.
constexpr std::size_t textColumns = 78;

}  // namespace

bool writeNotesFile(const std::string& path, const std::vector<std::string_view>& lines,
                    NotesEnd end) {
    std::vector<std::string> records;
    for (std::string_view line : lines) {
        std::string record = checkedCp437(line, textColumns);
        record.resize(lineLength, ' ');
        records.push_back(record + "#");
    }
    // Blank lines at the end are not text: the editors would not save them.
    while (!records.empty() && records.back().find_first_not_of(' ') == lineLength)
        records.pop_back();
    const std::string blankRecord = std::string(lineLength, ' ') + "#";
    if (records.empty()) records.push_back(blankRecord);
    if (end == NotesEnd::extraBlankLine) records.push_back(blankRecord);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (const std::string& record : records) file << record;
    file.close();
    return static_cast<bool>(file);
}

}  // namespace demo
