/*
 * Maps texts to numbers through two tables, each text belonging to just one of them. insert and
 * find first ask serialPlace, which gives a place in an array for a short prefix followed by
 * digits; when it declines, the text goes to the open-addressed slots. A text once inserted has to
 * meet the same choice again, or find would look in the wrong table: the choice rests on
 * expected_, which stays fixed, and on the kinds of serials, which are added but not removed.
 */
#include "exchange/text_index.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace exchange {
namespace {

// Keeps a short text whose bytes happen to equal a hash from matching the slot of a long one.
constexpr std::uint32_t hashedLength = 0x80000000;

// A power of two, so that slotOf can wrap with a mask, and at least twice the texts: 100 texts get
// 256 slots.
std::size_t capacityFor(std::size_t texts) {
    std::size_t capacity = 16;
    while (capacity < 2 * texts) capacity *= 2;
    return capacity;
}

// How far a serial number may go past the texts expected before it takes the other table.
constexpr std::size_t serialReach = 4;
// Numbers below 65536 fit whatever was expected; 100000 expected texts raise the bound to 400000.
// Without a bound, one text such as "X999999999" would ask for an array of a billion entries.
constexpr std::size_t fewestSerials = 1 << 16;
constexpr std::size_t mostKindsOfSerials = 16;

struct SerialParts {
    std::uint32_t prefix = 0;
    std::uint8_t prefixLength = 0;
    std::uint8_t digits = 0;
    std::size_t number = 0;
};

// "I1234": one to three bytes that are no digits, then one to nine digits.
std::optional<SerialParts> serialPartsOf(std::string_view text) {
    SerialParts parts;
    std::size_t at = 0;
    while (at < text.size() && (text[at] < '0' || text[at] > '9')) ++at;
    // Three bytes fit in the 32 bits of the prefix, and nine digits keep the number below a
    // billion. A text without digits is refused here too.
    if (at == 0 || at > 3 || text.size() - at < 1 || text.size() - at > 9) return std::nullopt;
    std::memcpy(&parts.prefix, text.data(), at);
    parts.prefixLength = static_cast<std::uint8_t>(at);
    parts.digits = static_cast<std::uint8_t>(text.size() - at);
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;
        parts.number = parts.number * 10 + static_cast<std::size_t>(text[at] - '0');
    }
    return parts;
}

}  // namespace

// The slots are made with the first text that needs one: identifiers that are all serial
// numbers never do, and a file of a hundred thousand of them saves the slots' megabytes.
TextIndex::TextIndex(std::size_t expected) : expected_(expected) {}

std::vector<std::uint32_t>* TextIndex::serialPlace(std::string_view text, std::size_t& serial,
                                                   bool adding) {
    auto parts = serialPartsOf(text);
    if (!parts) return nullptr;
    Serials* kind = nullptr;
    for (Serials& serials : serials_)
        if (serials.prefix == parts->prefix && serials.prefixLength == parts->prefixLength &&
            serials.digits == parts->digits)
            kind = &serials;
    if (!kind) {
        // A lookup makes no new kind. Once sixteen exist they stay the only ones, so texts of
        // another prefix go to the slots for good.
        if (!adding || serials_.size() == mostKindsOfSerials) return nullptr;
        kind =
            &serials_.emplace_back(Serials{parts->prefix, parts->prefixLength, parts->digits, {}});
    }
    if (parts->number >= std::max(fewestSerials, serialReach * expected_)) return nullptr;
    // Growing at least twofold keeps the copying small when serials come in ascending order.
    if (adding && parts->number >= kind->numbers.size())
        kind->numbers.resize(std::max(parts->number + 1, 2 * kind->numbers.size()), 0);
    serial = parts->number;
    return &kind->numbers;
}

const std::vector<std::uint32_t>* TextIndex::serialPlace(std::string_view text,
                                                         std::size_t& serial) const {
    return const_cast<TextIndex*>(this)->serialPlace(text, serial, false);
}

TextIndex::Slot TextIndex::slotFor(std::string_view text) {
    Slot slot;
    slot.length = static_cast<std::uint32_t>(text.size());
    if (text.size() <= sizeof slot.key) {
        std::memcpy(&slot.key, text.data(), text.size());
    } else {
        slot.key = std::hash<std::string_view>()(text);
        slot.length |= hashedLength;
    }
    return slot;
}

std::size_t TextIndex::numberIn(const Slot& slot) const {
    return slot.length & hashedLength ? longTexts_[slot.value].number : slot.value;
}

// The slot that holds the text, or the free slot where it would go.
std::size_t TextIndex::slotOf(const Slot& wanted, std::string_view text) const {
    // Pre: there are slots, which both callers check. The search ends because at least half of the
    // slots are free between insertions.
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t mixed = (wanted.key ^ wanted.length) * 0x9E3779B97F4A7C15;
    for (std::size_t at = (mixed >> 32) & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (!slot.used()) return at;
        // Equal keys and lengths prove short texts equal. Long ones can share a hash, so their
        // texts are compared as well.
        if (slot.key == wanted.key && slot.length == wanted.length &&
            (!(slot.length & hashedLength) || longTexts_[slot.value].text == text))
            return at;
    }
}

void TextIndex::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    // The texts are all different, so each goes to the first free slot of its run.
    for (const Slot& slot : old) {
        if (!slot.used()) continue;
        const std::uint64_t mixed = (slot.key ^ slot.length) * 0x9E3779B97F4A7C15;
        std::size_t at = (mixed >> 32) & mask;
        while (slots_[at].used()) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

std::size_t TextIndex::insert(std::string_view text, std::size_t number) {
    // An empty text would make a slot of length 0, which counts as free, so it is not stored and
    // find returns nothing for it.
    if (text.empty()) return number;
    std::size_t serial = 0;
    if (std::vector<std::uint32_t>* numbers = serialPlace(text, serial, true)) {
        std::uint32_t& entry = (*numbers)[serial];
        if (entry == 0) entry = static_cast<std::uint32_t>(number + 1);
        return entry - 1;
    }
    if (slots_.empty()) slots_.resize(capacityFor(expected_));
    Slot wanted = slotFor(text);
    Slot& slot = slots_[slotOf(wanted, text)];
    if (slot.used()) return numberIn(slot);
    if (wanted.length & hashedLength) {
        wanted.value = static_cast<std::uint32_t>(longTexts_.size());
        longTexts_.push_back({text, number});
    } else {
        wanted.value = static_cast<std::uint32_t>(number);
    }
    slot = wanted;
    // The ninth text in 16 slots doubles them to 32. The reference to the slot is dead after that,
    // so it must not be used below.
    if (++used_ * 2 > slots_.size()) grow();
    return number;
}

std::optional<std::size_t> TextIndex::find(std::string_view text) const {
    if (text.empty()) return std::nullopt;
    std::size_t serial = 0;
    if (const std::vector<std::uint32_t>* numbers = serialPlace(text, serial)) {
        if (serial >= numbers->size() || (*numbers)[serial] == 0) return std::nullopt;
        return (*numbers)[serial] - 1;
    }
    if (slots_.empty()) return std::nullopt;
    const Slot wanted = slotFor(text);
    const Slot& slot = slots_[slotOf(wanted, text)];
    if (!slot.used()) return std::nullopt;
    return numberIn(slot);
}

}  // namespace exchange
