/*
 * Turns person and account nodes into the fixed-size record images of the tree files, and makes
 * nodes blank. Two offset tables fix where each field lies; toRecord writes the fields through a
 * few small helpers and puts the links last, as present-or-absent marks. Compile-time checks hold
 * the tables, the record sizes and the structs in memory to one another, because the loader copies
 * the data fields back as one block. A change to a field's size or order therefore has to be made
 * in the struct and its table together.
 */
#include "tree/nodes.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <string>
#include <string_view>

namespace tree {

namespace {

// Field offsets of the record images.
namespace personOffset {
// Four names of 30 bytes fill 0 to 119, the free text takes 810 bytes, each date 13 (a length byte
// and 12 characters) and each link 4, so the record ends at 968 + 4 = 972.
constexpr std::size_t name = 0;
constexpr std::size_t treeParentName = 30;
constexpr std::size_t otherParentName = 60;
constexpr std::size_t spouseName = 90;
constexpr std::size_t freeText = 120;
constexpr std::size_t dateOfBirth = 930;
constexpr std::size_t dateOfDeath = 943;
constexpr std::size_t parent = 956;
constexpr std::size_t firstChild = 960;
constexpr std::size_t nextSibling = 964;
constexpr std::size_t prevSibling = 968;
}  // namespace personOffset

namespace accountOffset {
// The fields follow each other without gaps, so some start at odd offsets: the sum takes 6 bytes
// from 79, and the links run from 85 to the record's end at 97 + 4 = 101.
constexpr std::size_t date = 0;
constexpr std::size_t receiptNumber = 16;
constexpr std::size_t title = 18;
constexpr std::size_t explanation = 48;
constexpr std::size_t sum = 79;
constexpr std::size_t parent = 85;
constexpr std::size_t firstChild = 89;
constexpr std::size_t nextSibling = 93;
constexpr std::size_t prevSibling = 97;
}  // namespace accountOffset

constexpr std::size_t freeTextLineSize = 1 + FreeTextLine::capacity;

// Changing the number or the capacity of the text lines stops the build here, instead of letting
// the text run into the dates.
static_assert(personOffset::freeText + freeTextLineCount * freeTextLineSize ==
              personOffset::dateOfBirth);
static_assert(personOffset::prevSibling + storedLinkSize == personRecordSize);
static_assert(accountOffset::prevSibling + storedLinkSize == accountRecordSize);

// There is no range check: offset plus the source's size must stay within the record. The callers
// pass table offsets and whole fields.
void writeBytes(std::span<std::uint8_t> record, std::size_t offset,
                std::span<const std::uint8_t> source) {
    std::copy(source.begin(), source.end(), record.begin() + offset);
}

// The whole byte array is written, not just the first length bytes, so whatever lies behind the
// text also reaches the record.
template <int Capacity>
void writeShortString(std::span<std::uint8_t> record, std::size_t offset,
                      const core::ShortString<Capacity>& text) {
    record[offset] = text.length;
    writeBytes(record, offset + 1, text.bytes);
}

template <typename Node>
LinkPresence presenceOf(const Node& node) {
    return {node.parent != nullptr, node.firstChild != nullptr, node.nextSibling != nullptr,
            node.prevSibling != nullptr};
}

// A present link is stored as 1, 0, 0, 0 and an absent one as four zeros. The node's address never
// enters the record, since it would mean nothing in a later run.
void writeLink(std::span<std::uint8_t> record, std::size_t offset, bool link) {
    const std::uint8_t present = link ? 1 : 0;
    const std::array<std::uint8_t, storedLinkSize> stored{present, 0, 0, 0};
    writeBytes(record, offset, stored);
}

// The loader copies the fields before the links as one block: each must lie in memory at its
// offset in the record (the record's 16-bit number is little-endian, as this machine is).
static_assert(std::endian::native == std::endian::little);
static_assert(personOffset::parent == personLinksOffset);
static_assert(offsetof(PersonNode, name) == personOffset::name);
static_assert(offsetof(PersonNode, treeParentName) == personOffset::treeParentName);
static_assert(offsetof(PersonNode, otherParentName) == personOffset::otherParentName);
static_assert(offsetof(PersonNode, spouseName) == personOffset::spouseName);
static_assert(offsetof(PersonNode, freeText) == personOffset::freeText);
static_assert(sizeof(FreeTextLine) == freeTextLineSize);
static_assert(offsetof(PersonNode, dateOfBirth) == personOffset::dateOfBirth);
static_assert(offsetof(PersonNode, dateOfDeath) == personOffset::dateOfDeath);
// The last data field ends exactly where the links begin, 943 + 13 = 956, so the block copy takes
// in all the data and none of the pointers.
static_assert(offsetof(PersonNode, dateOfDeath) + sizeof(PersonDate) == personOffset::parent);
static_assert(accountOffset::parent == accountLinksOffset);
static_assert(offsetof(AccountNode, date) == accountOffset::date);
static_assert(offsetof(AccountNode, receiptNumber) == accountOffset::receiptNumber);
static_assert(offsetof(AccountNode, title) == accountOffset::title);
static_assert(offsetof(AccountNode, explanation) == accountOffset::explanation);
static_assert(offsetof(AccountNode, sum) == accountOffset::sum);
static_assert(offsetof(AccountNode, sum) + sizeof(Real48) == accountOffset::parent);
// The loader finds the stored firstChild and nextSibling right after the parent link.
static_assert(personOffset::firstChild == personOffset::parent + storedLinkSize &&
              personOffset::nextSibling == personOffset::parent + 2 * storedLinkSize);
static_assert(accountOffset::firstChild == accountOffset::parent + storedLinkSize &&
              accountOffset::nextSibling == accountOffset::parent + 2 * storedLinkSize);

}  // namespace

void toRecord(const PersonNode& node, std::span<std::uint8_t, personRecordSize> record) {
    toRecord(node, presenceOf(node), record);
}

// The marks come from `links`, not from the node's own pointers, so a caller can write a node with
// other links than it has in memory. The shorter overload passes the marks of the actual pointers.
void toRecord(const PersonNode& node, const LinkPresence& links,
              std::span<std::uint8_t, personRecordSize> record) {
    writeBytes(record, personOffset::name, node.name);
    writeBytes(record, personOffset::treeParentName, node.treeParentName);
    writeBytes(record, personOffset::otherParentName, node.otherParentName);
    writeBytes(record, personOffset::spouseName, node.spouseName);
    for (std::size_t line = 0; line < freeTextLineCount; ++line)
        writeShortString(record, personOffset::freeText + line * freeTextLineSize,
                         node.freeText[line]);
    writeShortString(record, personOffset::dateOfBirth, node.dateOfBirth);
    writeShortString(record, personOffset::dateOfDeath, node.dateOfDeath);
    writeLink(record, personOffset::parent, links.parent);
    writeLink(record, personOffset::firstChild, links.firstChild);
    writeLink(record, personOffset::nextSibling, links.nextSibling);
    writeLink(record, personOffset::prevSibling, links.prevSibling);
}

void toRecord(const AccountNode& node, std::span<std::uint8_t, accountRecordSize> record) {
    toRecord(node, presenceOf(node), record);
}

void toRecord(const AccountNode& node, const LinkPresence& links,
              std::span<std::uint8_t, accountRecordSize> record) {
    writeShortString(record, accountOffset::date, node.date);
    // The number is made unsigned before it is split, so that the shift brings in no sign bits.
    // The low byte goes first: 258 is stored as 2, 1.
    const auto number = static_cast<std::uint16_t>(node.receiptNumber);
    record[accountOffset::receiptNumber] = static_cast<std::uint8_t>(number & 0xFF);
    record[accountOffset::receiptNumber + 1] = static_cast<std::uint8_t>(number >> 8);
    writeBytes(record, accountOffset::title, node.title);
    writeShortString(record, accountOffset::explanation, node.explanation);
    writeBytes(record, accountOffset::sum, node.sum.bytes);
    writeLink(record, accountOffset::parent, links.parent);
    writeLink(record, accountOffset::firstChild, links.firstChild);
    writeLink(record, accountOffset::nextSibling, links.nextSibling);
    writeLink(record, accountOffset::prevSibling, links.prevSibling);
}

// The links are dropped without touching the nodes they led to. A node still in the tree must be
// unlinked first, or its links kept by the caller, since its neighbours would go on pointing at it
// and its children could no longer be reached from it.
void clearPersonNode(PersonNode& node) {
    node.name = core::blankNameField();
    node.treeParentName = core::blankNameField();
    node.otherParentName = core::blankNameField();
    node.spouseName = core::blankNameField();
    for (FreeTextLine& line : node.freeText) line.fillWithBlanks();
    node.dateOfBirth.fillWithBlanks();
    node.dateOfDeath.fillWithBlanks();
    node.parent = node.firstChild = node.nextSibling = node.prevSibling = nullptr;
}

void clearAccountNode(AccountNode& node, int dayOfMonth, int month) {
    // Blanks under the text too, so that a blank record has the same bytes on every save.
    node.date.fillWithBlanks();
    // Day and month are written without leading zeros and without a year: the fifth of March
    // becomes "5.3".
    node.date.set(std::to_string(dayOfMonth) + "." + std::to_string(month));

    node.receiptNumber = incomeAccountMark;
    node.title = core::blankNameField();
    node.explanation.fillWithBlanks();
    node.sum = Real48{};
    node.parent = node.firstChild = node.nextSibling = node.prevSibling = nullptr;
}

}  // namespace tree
