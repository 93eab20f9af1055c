#pragma once
// The run-length decoding of a PCX picture's lines. Bytes come from the file through a 4096-byte
// read buffer. A byte below 192 stands for itself; one of 192 or more counts (its low six bits)
// copies of the byte after it. A run may go on past the end of a line: the next line starts
// with the rest of it.
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>

namespace genealogy {

class ScanlineDecoder {
  public:
    // Reads from the file's present position on.
    explicit ScanlineDecoder(std::FILE* file) : file_(file) {}

    // decodeScanline: fills the whole line buffer; false when the file ended or failed first.
    bool decodeScanline(std::span<std::uint8_t> line);

  private:
    bool nextByte(std::uint8_t& byte);

    std::FILE* file_;
    std::array<std::uint8_t, 4096> buffer_{};
    std::size_t filled_ = 0, next_ = 0;
    // What is left of a run that went past the end of the line before.
    int runLeft_ = 0;
    std::uint8_t runByte_ = 0;
};

}  // namespace genealogy
