#pragma once
// The texts and marks of the nodes in a slot table, taken from the tree once per redraw, so
// that drawing needs neither the tree nor the record kind.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/short_string.h"
#include "tree/node_names.h"
#include "view/record_kind.h"

namespace view {

struct NodeLabel {
    std::string name;  // CP437, the whole name field
    std::string secondLine;
    std::string grandchildText;
    bool hasChildren = false;
    bool dead = false;
};

template <std::size_t Count>
using NodeLabels = std::array<std::optional<NodeLabel>, Count>;

template <typename Node>
NodeLabel labelOf(const Node& node, const RecordKind<Node>& kind, bool alternate) {
    NodeLabel label;
    label.name = core::nameFieldText(tree::nodeName(node));
    if (kind.secondLine) label.secondLine = kind.secondLine(node, alternate);
    label.grandchildText = kind.grandchildText ? kind.grandchildText(node, alternate) : label.name;
    label.hasChildren = node.firstChild != nullptr;
    label.dead = kind.markedDead && kind.markedDead(node);
    return label;
}

template <typename Node, std::size_t Count>
NodeLabels<Count> labelsOf(const std::array<Node*, Count>& slots, const RecordKind<Node>& kind,
                           bool alternate) {
    NodeLabels<Count> labels;
    for (std::size_t slot = 0; slot < Count; ++slot)
        if (slots[slot]) labels[slot] = labelOf(*slots[slot], kind, alternate);
    return labels;
}

// The first `count` characters of a text (all of a shorter one).
inline std::string firstCharacters(const std::string& text, int count) {
    return text.substr(0, static_cast<std::size_t>(count < 0 ? 0 : count));
}

}  // namespace view
