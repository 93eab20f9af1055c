#include "genealogy/photo_labels.h"

#include <algorithm>
#include <cstdlib>

namespace genealogy {
namespace {

// Offsets within one 45-byte label: length at 0, text at 1 to 40, x at 41 and 42, y at 43 and 44.
// The x of labels[2] therefore starts at 2 * 45 + 41 = 131.
constexpr std::size_t textOffset = 1, xOffset = 41, yOffset = 43;
constexpr std::size_t pictureNamePart = 12;

PhotoLabel freeLabel() {
    PhotoLabel label;
    label.text.bytes.fill(core::blank);
    label.text.length = 1;
    return label;
}

bool near(int labelCoordinate, int pointerCoordinate) {
    return std::abs(labelCoordinate - pointerCoordinate) <= labelReach;
}

void putWord(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t wordAt(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

}  // namespace

PhotoLabels freeLabels() {
    PhotoLabels labels;
    labels.fill(freeLabel());
    return labels;
}

LabelRecord toLabelRecord(const PhotoLabels& labels) {
    LabelRecord record{};
    for (std::size_t i = 0; i < labelCount; ++i) {
        std::uint8_t* at = record.data() + i * labelBytes;
        at[0] = labels[i].text.length;
        std::copy(labels[i].text.bytes.begin(), labels[i].text.bytes.end(), at + textOffset);
        putWord(at + xOffset, labels[i].x);
        putWord(at + yOffset, labels[i].y);
    }
    return record;
}

PhotoLabels fromLabelRecord(const LabelRecord& record) {
    PhotoLabels labels;
    for (std::size_t i = 0; i < labelCount; ++i) {
        const std::uint8_t* at = record.data() + i * labelBytes;
        labels[i].text.length = at[0];
        std::copy_n(at + textOffset, labels[i].text.bytes.size(), labels[i].text.bytes.begin());
        labels[i].x = wordAt(at + xOffset);
        labels[i].y = wordAt(at + yOffset);
    }
    return labels;
}

PhotoLabels readLabelFile(std::FILE* file) {
    PhotoLabels labels = freeLabels();
    LabelRecord record{};
    for (std::size_t reads = 0; reads < labelCount; ++reads) {
        // A short read spoils only `record`; `labels` keeps the last whole one. A file of 5000
        // bytes yields two records of 2250, and the 500 bytes left over are ignored.
        if (std::fread(record.data(), 1, record.size(), file) != record.size()) break;
        labels = fromLabelRecord(record);
    }
    return labels;
}

std::string labelFileName(std::string_view pictureName) {
    const std::size_t dot = pictureName.substr(0, pictureNamePart).rfind('.');
    return std::string(dot == std::string_view::npos ? pictureName : pictureName.substr(0, dot)) +
           ".nim";
}

std::string photographLabelFileName(std::string_view pictureName) {
    const std::size_t dot = pictureName.rfind('.');
    return std::string(dot == std::string_view::npos ? pictureName : pictureName.substr(0, dot)) +
           ".nim";
}

bool storeLabel(PhotoLabels& labels, std::string_view typed, int x, int y) {
    PhotoLabel placed = freeLabel();
    if (!typed.empty() && typed[0] != ' ') placed.text.set(typed);
    placed.x = static_cast<std::uint16_t>(x);
    placed.y = static_cast<std::uint16_t>(y);
    // A label blanked by an empty text still holds the point where it was placed; without this
    // reset it would accept only texts near that point.
    for (PhotoLabel& label : labels)
        if (label.isFree()) label.x = label.y = 0;
    for (PhotoLabel& label : labels) {
        // A label at (100, 50) is overwritten by a text at (110, 60), 10 pixels off each way, but
        // not by one at (115, 50), 15 off in x.
        if ((label.x == 0 || near(label.x, x)) && (label.y == 0 || near(label.y, y))) {
            label = placed;
            return true;
        }
    }
    return false;
}

const PhotoLabel* labelNear(const PhotoLabels& labels, int x, int y) {
    const PhotoLabel* found = nullptr;
    // The loop runs on after a match, so a later label wins; the result points into the caller's
    // array.
    for (const PhotoLabel& label : labels)
        if (near(label.x, x) && near(label.y, y)) found = &label;
    return found;
}

}  // namespace genealogy
