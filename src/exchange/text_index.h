#pragma once
// A table from texts to numbers, for the hundred thousand identifiers or names of a large file.
// Identifiers are mostly a letter or two and a serial number ("I1234", "F0012"): those go to an
// array by their number, one for each prefix and count of digits, where records made one after
// the other lie side by side. Other texts go to one block looked up by open addressing, a text
// of up to eight bytes kept in its slot as a number. Either way a lookup costs about one
// memory access and no look at the text, which lies somewhere in a file of many megabytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace exchange {

class TextIndex {
  public:
    explicit TextIndex(std::size_t expected = 0);

    // Adds the text with its number unless the table has it; returns the number it has then.
    // Pre: the text outlives the table.
    std::size_t insert(std::string_view text, std::size_t number);
    std::optional<std::size_t> find(std::string_view text) const;

  private:
    // Texts of one prefix and one count of digits: entry n holds 1 + the number of the text
    // whose digits read n, or 0.
    struct Serials {
        std::uint32_t prefix;  // its bytes, at most three
        std::uint8_t prefixLength;
        std::uint8_t digits;
        std::vector<std::uint32_t> numbers;
    };

    // The serials of the text and its place there; nothing when it is no such text, or when
    // a new prefix would make too many kinds or its number is far beyond those expected.
    std::vector<std::uint32_t>* serialPlace(std::string_view text, std::size_t& serial,
                                            bool adding);
    const std::vector<std::uint32_t>* serialPlace(std::string_view text, std::size_t& serial) const;

    // A short text is its bytes as a number; a longer one its hash, with the top bit of its
    // length set, and its place among the long texts instead of its number.
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t length = 0;
        std::uint32_t value = 0;  // the number, or the place in longTexts_
        bool used() const { return length != 0; }
    };

    struct LongText {
        std::string_view text;
        std::size_t number;
    };

    // Pre: the text is not empty.
    static Slot slotFor(std::string_view text);
    std::size_t slotOf(const Slot& wanted, std::string_view text) const;
    std::size_t numberIn(const Slot& slot) const;
    void grow();

    std::vector<Slot> slots_;  // a power of two, never more than half used
    std::size_t used_ = 0;
    std::vector<LongText> longTexts_;
    std::vector<Serials> serials_;
    std::size_t expected_;
};

}  // namespace exchange
