#include "genealogy/show_photo.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/program_state.h"
#include "genealogy/pcx_display.h"
#include "genealogy/photo_label_mode.h"
#include "genealogy/photo_labels.h"
#include "genealogy/photograph_display.h"
#include "genealogy/picture_files.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/mouse.h"
#include "tree/file_names.h"
#include "tree/nodes.h"

namespace genealogy {
namespace {

using platform::machine;
using platform::screen;

constexpr int noticeMs = 1500;
constexpr int noticeRow = 25;

// A name of blanks only becomes empty, which canOpen then refuses.
std::string withoutTrailingBlanks(std::string_view name) {
    const std::size_t end = name.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{}
                                                     : name.substr(0, end + 1));
}

bool canOpen(const std::string& name) {
    if (name.empty() || name.find_first_of("/\\") != std::string::npos) return false;
    auto path = platform::findFile(name);
    std::FILE* file = path ? platform::openRegularFile(*path) : nullptr;
    if (!file) return false;
    std::fclose(file);
    return true;
}

// A line on the bottom row of the text screen for a while, then the row is blank again.
void notice(const std::string& cp437) {
    screen().gotoXY(1, noticeRow);
    screen().write(cp437.substr(0, 79));
    machine().pauseMs(noticeMs);
    screen().gotoXY(1, noticeRow);
    screen().clearToEndOfLine();
}

bool writeLabelFile(const std::string& name, const PhotoLabels& labels) {
    platform::AtomicFileWriter writer(name);
    const LabelRecord record = toLabelRecord(labels);
    // commit runs only after the whole record was written; a failure of either makes the callers
    // treat the labels as unsaved.
    return writer.write(record.data(), record.size()) && writer.commit();
}

using UnsavedLabels = std::vector<std::pair<std::string, std::vector<std::uint8_t>>>;

// The iterator points into the shared vector, so it must not be used after an entry is added or
// erased.
UnsavedLabels::iterator unsavedLabelsOf(const std::string& name) {
    UnsavedLabels& unsaved = core::state().unsavedPhotoLabels;
    return std::find_if(unsaved.begin(), unsaved.end(),
                        [&](const auto& kept) { return tree::sameFileName(kept.first, name); });
}

// The labels a picture is shown with: those kept from a write that failed, else the label
// file's; a missing file is created with every label free. `unsaved` tells whether the labels
// still have to be written.
PhotoLabels loadLabels(const std::string& name, bool& unsaved) {
    unsaved = false;
    if (auto kept = unsavedLabelsOf(name); kept != core::state().unsavedPhotoLabels.end()) {
        LabelRecord record{};
        std::copy_n(kept->second.begin(), record.size(), record.begin());
        unsaved = true;
        return fromLabelRecord(record);
    }
    if (auto path = platform::findFile(name)) {
        std::FILE* file = platform::openRegularFile(*path);
        if (!file) return freeLabels();
        PhotoLabels labels = readLabelFile(file);
        std::fclose(file);
        return labels;
    }
    unsaved = !writeLabelFile(name, freeLabels());
    return freeLabels();
}

// Writes the labels; when that fails they are kept for the next time the picture is shown.
bool saveLabels(const std::string& name, const PhotoLabels& labels) {
    UnsavedLabels& unsaved = core::state().unsavedPhotoLabels;
    // The old entry goes first, so a failed write leaves one entry for the name and a successful
    // write leaves none.
    if (auto kept = unsavedLabelsOf(name); kept != unsaved.end()) unsaved.erase(kept);
    if (writeLabelFile(name, labels)) return true;
    const LabelRecord record = toLabelRecord(labels);
    unsaved.emplace_back(name, std::vector<std::uint8_t>(record.begin(), record.end()));
    return false;
}

}  // namespace

void showPhoto(std::string_view name) {
    const std::string picture = withoutTrailingBlanks(name);
    if (!canOpen(picture)) {
        notice(shell::text("cannot find file :") + picture);
        return;
    }
    // A file named .PCX is read as a PCX picture, as it always was, whatever its bytes. Another
    // is a photograph by its content, or by a name that says it is one (which then is reported
    // as no picture); anything else is read as a PCX picture too.
    const std::string path = platform::findFile(picture).value_or(picture);
    const bool photograph = !platform::matchesPattern("*.PCX", picture) &&
                            (photographKindOf(path).has_value() || hasPhotographName(picture));
    if (!(photograph ? photographDisplay(picture, path) : pcxDisplay(picture))) return;
    const std::string labelName =
        photograph ? photographLabelFileName(picture) : labelFileName(picture);
    bool unsaved = false;
    PhotoLabels labels = loadLabels(labelName, unsaved);
    const bool changed = runLabelMode(labels);
    machine().discardKeys();
    const bool saved = !(changed || unsaved) || saveLabels(labelName, labels);
    machine().video().setBiosMode(platform::Video::textMode);
    if (!saved)
        notice(shell::say("the labels could not be saved in ",
                          "tekstejä ei voitu tallentaa tiedostoon ") +
               labelName);
}

std::optional<std::string> photoNamedBy(const tree::PersonNode& person) {
    const std::string line = person.freeText[0].text();
    if (line.empty() || line[0] != '*') return std::nullopt;
    // The whole rest of the line names the picture; a line written for a PCX picture may have
    // more text after its thirteen characters, so those alone name it when the whole does not.
    const std::string whole = withoutTrailingBlanks(std::string_view(line).substr(1));
    if (!whole.empty() && canOpen(whole)) return whole;
    return line.substr(1, photoNameLength);
}

void showPersonPhoto(const tree::PersonNode& person) {
    // Without a VGA-class driver this returns silently, whereas photosCommand shows a notice.
    if (core::state().graphDriver <= 8) return;
    const std::optional<std::string> name = photoNamedBy(person);
    if (!name) return;
    shell::mouseMoveTo(100, 100);
    showPhoto(*name);
}

}  // namespace genealogy
