#pragma once
// Tree files are read and written a large block of records at a time: a file of a million
// records then costs a hundred system calls instead of a million, and loading or saving stays
// close to the speed of a plain read or write of the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/dos_files.h"

namespace tree {

// Whole records of one size from an open file, in file order.
class RecordReader {
  public:
    RecordReader(std::FILE* file, std::size_t recordSize);

    // The bytes of the next record, valid until the next call; nullptr at the end of the file,
    // on a short last record, or on a read error. Inline: only an empty block costs a call.
    const std::uint8_t* next() {
        if (end_ - start_ < recordSize_ && !refill()) return nullptr;
        const std::uint8_t* record = block_.get() + start_;
        start_ += recordSize_;
        return record;
    }

  private:
    bool refill();

    std::FILE* file_;
    std::size_t recordSize_;
    // The block starts small and doubles up to its full size, so a file of a few records is
    // not charged a megabyte of buffer.
    std::unique_ptr<std::uint8_t[]> block_;
    std::size_t blockSize_ = 0;
    std::size_t start_ = 0;  // first byte not yet handed out
    std::size_t end_ = 0;    // one past the last byte read into the block
};

// Records of one size into a file being written, collected into blocks.
class RecordWriter {
  public:
    RecordWriter(platform::AtomicFileWriter& file, std::size_t recordSize);

    // Room for the next record, to be filled before the next call.
    std::uint8_t* next();
    // Writes what the block still holds; false when this or any earlier write failed.
    bool finish();
    bool ok() const { return file_.ok(); }

  private:
    void flush();

    platform::AtomicFileWriter& file_;
    std::size_t recordSize_;
    std::vector<std::uint8_t> block_;
    std::size_t used_ = 0;
};

}  // namespace tree
