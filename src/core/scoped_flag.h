#pragma once
// A program-wide flag of the lists (printCopy, quietSearch) set for the length of one scope:
// set as the scope starts, clear again however it ends, so no caller forgets to clear it or
// clears it on one path only.

namespace core {

class ScopedFlag {
  public:
    explicit ScopedFlag(bool& flag, bool value = true) : flag_(flag) { flag_ = value; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
};

}  // namespace core
