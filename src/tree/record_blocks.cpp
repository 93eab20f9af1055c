#include "tree/record_blocks.h"

#include <algorithm>
#include <cstring>

namespace tree {
namespace {

// About a megabyte, in whole records so that a full block never splits one.
constexpr std::size_t blockTargetBytes = 1 << 20;

std::size_t blockBytes(std::size_t recordSize) {
    return recordSize * std::max<std::size_t>(1, blockTargetBytes / recordSize);
}

constexpr std::size_t firstBlockRecords = 16;

}  // namespace

RecordReader::RecordReader(std::FILE* file, std::size_t recordSize)
    : file_(file), recordSize_(recordSize) {}

// Moves the unread tail to the front of a block, grown when it is not yet at its full size, and
// reads until the block is full or the file ends, so a record split by a short read is still
// handed out whole.
bool RecordReader::refill() {
    if (!file_) return false;
    const std::size_t kept = end_ - start_;
    const std::size_t fullSize = blockBytes(recordSize_);
    if (blockSize_ < fullSize) {
        const std::size_t grown = blockSize_ ? std::min(2 * blockSize_, fullSize)
                                             : std::min(firstBlockRecords * recordSize_, fullSize);
        auto block = std::make_unique_for_overwrite<std::uint8_t[]>(grown);
        if (kept > 0) std::memcpy(block.get(), block_.get() + start_, kept);
        block_ = std::move(block);
        blockSize_ = grown;
    } else if (kept > 0) {
        std::memmove(block_.get(), block_.get() + start_, kept);
    }
    start_ = 0;
    end_ = kept;
    while (end_ < blockSize_) {
        const std::size_t read = std::fread(block_.get() + end_, 1, blockSize_ - end_, file_);
        if (read == 0) break;
        end_ += read;
    }
    return end_ >= recordSize_;
}

RecordWriter::RecordWriter(platform::AtomicFileWriter& file, std::size_t recordSize)
    : file_(file), recordSize_(recordSize), block_(blockBytes(recordSize)) {}

std::uint8_t* RecordWriter::next() {
    if (used_ + recordSize_ > block_.size()) flush();
    std::uint8_t* record = block_.data() + used_;
    used_ += recordSize_;
    return record;
}

bool RecordWriter::finish() {
    flush();
    return file_.ok();
}

void RecordWriter::flush() {
    if (used_ > 0) file_.write(block_.data(), used_);
    used_ = 0;
}

}  // namespace tree
