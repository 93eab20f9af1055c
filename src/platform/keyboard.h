#pragma once
// The BIOS keyboard buffer: a ring of (character, scan code) pairs that refuses keys when full.
#include <array>
#include <cstdint>
#include <optional>

namespace platform {

struct Key {
    std::uint8_t character = 0;  // 0 for an extended key
    std::uint8_t scanCode = 0;
};

// Characters of the keys that have one, as the console reads them.
namespace keys {
constexpr std::uint8_t controlC = 3, backspace = 8, tab = 9, enter = 13, escape = 27, space = ' ';
}  // namespace keys

// Scan codes of the keys the programs look at. An extended key has character 0.
namespace scan {
constexpr std::uint8_t escape = 1, backspace = 14, tab = 15, enter = 28, space = 57;
constexpr std::uint8_t f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66,
                       f9 = 67, f10 = 68;
constexpr std::uint8_t home = 71, up = 72, pageUp = 73, left = 75, right = 77, end = 79, down = 80,
                       pageDown = 81, insert = 82, del = 83, shiftF5 = 88;
}  // namespace scan

class KeyboardBuffer {
  public:
    static constexpr int capacity = 15;

    // Adds a key at the tail; a key that does not fit is dropped (returns false).
    bool push(Key key);
    bool empty() const { return count_ == 0; }
    int size() const { return count_; }
    std::optional<Key> peekHead() const;
    // Removes the key at the head, as a program that advances the head pointer does.
    void consumeHead();
    std::optional<Key> pop();
    void discardAll() { head_ = 0, count_ = 0; }

  private:
    std::array<Key, capacity> keys_{};
    int head_ = 0;
    int count_ = 0;
};

}  // namespace platform
