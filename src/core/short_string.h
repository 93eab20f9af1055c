#pragma once
// The two text encodings of node records: fixed 30-byte name fields and length-prefixed short
// strings. Both hold CP437 bytes and are laid out byte for byte as in the tree file, so they stay
// trivially copyable aggregates.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace core {

inline constexpr std::uint8_t blank = 0x20;

// A name field has no length byte: the text is padded with blanks to the full width. Equality is
// the whole-field byte comparison of std::array (case-sensitive, blanks included), which is how
// names and titles are matched as keys.
inline constexpr std::size_t nameFieldLength = 30;
using NameField = std::array<std::uint8_t, nameFieldLength>;

// A name whose first byte is a blank counts as empty, whatever follows.
inline bool isBlankName(const NameField& name) {
    return name[0] == blank;
}

inline NameField blankNameField() {
    NameField name;
    name.fill(blank);
    return name;
}

// Cuts the text at 30 bytes and pads it with blanks.
inline NameField toNameField(std::string_view text) {
    NameField name = blankNameField();
    const std::size_t count = std::min(text.size(), name.size());
    std::copy_n(text.begin(), count, name.begin());
    return name;
}

// How many characters of the field are not blanks, wherever they stand.
inline std::size_t nonBlankCharacters(const NameField& name) {
    return static_cast<std::size_t>(std::count_if(
        name.begin(), name.end(), [](std::uint8_t character) { return character != blank; }));
}

// The positions at which `name` holds the first `length` characters of `part`, as the searches
// by a part of a name count them; a part that would run past the end of the name does not fit.
inline int partPositions(const NameField& name, const NameField& part, std::size_t length) {
    if (length == 0 || length > name.size()) return 0;
    int positions = 0;
    for (std::size_t at = 0; at + length <= name.size(); ++at)
        if (name[at] == part[0] &&
            std::equal(part.begin(), part.begin() + length, name.begin() + at))
            ++positions;
    return positions;
}

// All 30 bytes, padding included.
inline std::string nameFieldText(const NameField& name) {
    return std::string(name.begin(), name.end());
}

inline std::string_view nameFieldView(const NameField& name) {
    return {reinterpret_cast<const char*>(name.data()), name.size()};
}

// One length byte followed by Capacity bytes, of which the first `length` are the text. The
// length byte is kept exactly as stored, so a record read from a file is written back unchanged;
// readers clamp it, since a file may hold any byte there.
template <int Capacity>
struct ShortString {
    static_assert(Capacity > 0 && Capacity <= 255, "a length byte counts at most 255");
    static constexpr std::size_t capacity = Capacity;

    std::uint8_t length;
    std::array<std::uint8_t, Capacity> bytes;

    std::size_t textLength() const { return std::min<std::size_t>(length, capacity); }

    std::string text() const { return std::string(bytes.begin(), bytes.begin() + textLength()); }

    // Keeps at most Capacity bytes. Bytes past the new length keep what they held, as when the
    // record is assigned a shorter text in place; they carry no meaning.
    void set(std::string_view newText) {
        const std::size_t count = std::min(newText.size(), capacity);
        std::copy_n(newText.begin(), count, bytes.begin());
        length = static_cast<std::uint8_t>(count);
    }

    // The blank value of record fields: full length, all blanks.
    void fillWithBlanks() {
        bytes.fill(blank);
        length = static_cast<std::uint8_t>(capacity);
    }

    // Compares the texts only; the bytes past the length are not part of the value.
    friend bool operator==(const ShortString& left, const ShortString& right) {
        return left.textLength() == right.textLength() &&
               std::equal(left.bytes.begin(), left.bytes.begin() + left.textLength(),
                          right.bytes.begin());
    }
};

static_assert(std::is_trivially_copyable_v<ShortString<80>>);
static_assert(sizeof(ShortString<80>) == 81);

}  // namespace core
