#pragma once
// The node records of the two trees: a person of the family tree and an account or receipt of the
// account tree. In memory the links are pointers; toRecord and fromRecord convert to and from the
// fixed byte image that the tree file stores for each node.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "core/short_string.h"
#include "tree/real48.h"

namespace tree {

inline constexpr std::size_t personRecordSize = 972;
inline constexpr std::size_t accountRecordSize = 101;
// Each record ends in its four links: parent, firstChild, nextSibling, prevSibling.
inline constexpr std::size_t storedLinkSize = 4;
inline constexpr std::size_t personLinksOffset = 956;
inline constexpr std::size_t accountLinksOffset = 85;

inline constexpr std::size_t freeTextLineCount = 10;
using FreeTextLine = core::ShortString<80>;
using PersonDate = core::ShortString<12>;

struct PersonNode {
    core::NameField name;             // the key by which persons are found
    core::NameField treeParentName;   // the parent through whom the person descends from the root
    core::NameField otherParentName;  // free text, not linked
    core::NameField spouseName;       // free text, not linked
    std::array<FreeTextLine, freeTextLineCount> freeText;
    PersonDate dateOfBirth;  // as typed, no date syntax
    PersonDate dateOfDeath;  // a first character blank means the person is living
    PersonNode* parent;
    PersonNode* firstChild;
    PersonNode* nextSibling;
    PersonNode* prevSibling;
};

// Values of receiptNumber that mark an account rather than a receipt.
inline constexpr std::int16_t incomeAccountMark = 0;
inline constexpr std::int16_t expenseAccountMark = -1;

using AccountDate = core::ShortString<15>;
using Explanation = core::ShortString<30>;

struct AccountNode {
    AccountDate date;  // day "." month, without leading zeros and without a year
    std::int16_t receiptNumber;
    core::NameField title;  // the key by which accounts and receipts are found
    Explanation explanation;
    Real48 sum;  // a receipt's amount, or the total of everything below an account
    AccountNode* parent;
    AccountNode* firstChild;
    AccountNode* nextSibling;
    AccountNode* prevSibling;
};

// What a record read from a file says about the nodes that follow it. Only presence counts: the
// stored values were memory addresses of the writing run.
struct RecordLinks {
    bool firstChild;   // the next record is this node's first child
    bool nextSibling;  // this node's next sibling follows once its subtree has ended
};

// Which of a node's four links are present, as a record stores them.
struct LinkPresence {
    bool parent;
    bool firstChild;
    bool nextSibling;
    bool prevSibling;
};

// Link fields are written as 1 when the link is present and 0 when it is none, so saving the same
// tree twice gives the same bytes.
void toRecord(const PersonNode& node, std::span<std::uint8_t, personRecordSize> record);
void toRecord(const AccountNode& node, std::span<std::uint8_t, accountRecordSize> record);
// The same with the links given apart from the node's pointers, for a writer that makes each
// node only while it writes it.
void toRecord(const PersonNode& node, const LinkPresence& links,
              std::span<std::uint8_t, personRecordSize> record);
void toRecord(const AccountNode& node, const LinkPresence& links,
              std::span<std::uint8_t, accountRecordSize> record);

namespace detail {

// In memory the fields before the links lie at their offsets in the record, byte for byte
// (nodes.cpp checks each one), so they are copied as one block. Inline, since the loader makes
// a node of every record of a file.
template <typename Node, std::size_t linksOffset, std::size_t recordSize>
RecordLinks fromRecordImage(std::span<const std::uint8_t, recordSize> record, Node& node) {
    static_assert(std::is_trivially_copyable_v<Node> && std::is_standard_layout_v<Node>);
    static_assert(offsetof(Node, parent) >= linksOffset &&
                  linksOffset + 4 * storedLinkSize == recordSize);
    std::memcpy(&node, record.data(), linksOffset);
    node.parent = node.firstChild = node.nextSibling = node.prevSibling = nullptr;
    std::uint32_t firstChild, nextSibling;
    std::memcpy(&firstChild, record.data() + linksOffset + storedLinkSize, storedLinkSize);
    std::memcpy(&nextSibling, record.data() + linksOffset + 2 * storedLinkSize, storedLinkSize);
    return {firstChild != 0, nextSibling != 0};
}

}  // namespace detail

// Fills every field of the node from the record and returns what its links say; any non-zero
// stored link counts as present. The node's four pointers are left null: linking the nodes is
// the loader's work.
inline RecordLinks fromRecord(std::span<const std::uint8_t, personRecordSize> record,
                              PersonNode& node) {
    return detail::fromRecordImage<PersonNode, personLinksOffset>(record, node);
}
inline RecordLinks fromRecord(std::span<const std::uint8_t, accountRecordSize> record,
                              AccountNode& node) {
    return detail::fromRecordImage<AccountNode, accountLinksOffset>(record, node);
}

// Blank values: every name field and text field all blanks at full length, no links.
void clearPersonNode(PersonNode& node);

// The account's date becomes the given day of the month and month, e.g. "5.3" for the 5th of
// March; receipt number 0 (an income account), blank title and explanation, zero sum, no links.
void clearAccountNode(AccountNode& node, int dayOfMonth, int month);

}  // namespace tree
