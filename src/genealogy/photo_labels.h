#pragma once
// photoLabels: the texts placed on points of a picture, and their label file beside it. The file
// has the picture's base name with ".nim" and holds records of 50 labels of 45 bytes: a length
// byte, 40 characters of text (all of them used, blank-padded), and the pointer's x and y
// (16 bits each, low byte first) where the label was placed. A label whose text begins with a
// blank is free; the program keeps a free label at x = y = 0.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/short_string.h"

namespace genealogy {

inline constexpr std::size_t labelCount = 50;
inline constexpr std::size_t labelBytes = 45;
inline constexpr std::size_t labelRecordBytes = labelCount * labelBytes;
// A label belongs to a point while the pointer is at most this many pixels from it in x and y.
inline constexpr int labelReach = 14;

struct PhotoLabel {
    core::ShortString<40> text;
    std::uint16_t x = 0, y = 0;

    bool isFree() const { return text.bytes[0] == core::blank; }
};

using PhotoLabels = std::array<PhotoLabel, labelCount>;
using LabelRecord = std::array<std::uint8_t, labelRecordBytes>;

// Every label free: 40 blanks, written with the length 1, at x = y = 0.
PhotoLabels freeLabels();

LabelRecord toLabelRecord(const PhotoLabels& labels);
PhotoLabels fromLabelRecord(const LabelRecord& record);

// The records of a label file, read to its end (at most 50 of them): the last whole record
// counts. A file without a whole record leaves every label free.
PhotoLabels readLabelFile(std::FILE* file);

// The label file of a picture: the name up to its last "." among its first 12 characters, with
// ".nim"; a name without a "." there gets ".nim" after the whole name.
std::string labelFileName(std::string_view pictureName);
// The label file of a photograph of another kind, whose name is often long: the name up to its
// last ".", with ".nim".
std::string photographLabelFileName(std::string_view pictureName);

// A text typed at (x, y): one that is empty or begins with a blank is made blank. Every label
// whose text begins with a blank is freed first; the text then goes, with (x, y), into the first
// label whose x is 0 or near x and whose y is 0 or near y (a free label, or one placed near the
// point). False when no label qualified and the text was dropped.
bool storeLabel(PhotoLabels& labels, std::string_view typed, int x, int y);

// The last label near the pointer in both x and y; nothing when none is.
const PhotoLabel* labelNear(const PhotoLabels& labels, int x, int y);

}  // namespace genealogy
