/*
 * Unpacks picture lines from a buffered file. nextByte refills the buffer once it is used up, and
 * the rest of a run stays in the object between calls, so one decoder must serve the lines in file
 * order.
 */
#include "genealogy/pcx_scanlines.h"

namespace genealogy {
namespace {

constexpr std::uint8_t runMark = 192;
constexpr std::uint8_t countBits = 63;

}  // namespace

bool ScanlineDecoder::nextByte(std::uint8_t& byte) {
    if (next_ == filled_) {
        filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        next_ = 0;
        if (filled_ == 0) return false;
    }
    byte = buffer_[next_++];
    return true;
}

bool ScanlineDecoder::decodeScanline(std::span<std::uint8_t> line) {
    std::size_t filled = 0;
    while (filled < line.size()) {
        if (runLeft_ > 0) {
            line[filled++] = runByte_;
            --runLeft_;
            continue;
        }
        std::uint8_t byte = 0;
        if (!nextByte(byte)) return false;
        if (byte < runMark) {
            line[filled++] = byte;
            continue;
        }
        // 197 & 63 gives 5 copies; 192 gives none, and the byte after it is dropped.
        runLeft_ = byte & countBits;
        if (!nextByte(runByte_)) return false;
    }
    return true;
}

}  // namespace genealogy
