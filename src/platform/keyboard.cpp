/*
 * The ring stores its head and a count and derives the tail from them, so all 15 slots can be
 * filled and full still differs from empty.
 */
#include "platform/keyboard.h"

namespace platform {

bool KeyboardBuffer::push(Key key) {
    if (count_ == capacity) return false;
    // With head 13 and count 4, the key goes into slot 17 % 15 = 2.
    keys_[(head_ + count_) % capacity] = key;
    ++count_;
    return true;
}

std::optional<Key> KeyboardBuffer::peekHead() const {
    if (count_ == 0) return std::nullopt;
    return keys_[head_];
}

void KeyboardBuffer::consumeHead() {
    if (count_ == 0) return;
    head_ = (head_ + 1) % capacity;
    --count_;
}

std::optional<Key> KeyboardBuffer::pop() {
    auto key = peekHead();
    consumeHead();
    return key;
}

}  // namespace platform
