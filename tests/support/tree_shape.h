#pragma once
// A tree written as a line of text, for tests that compare shapes: the names in preorder, each
// child list in brackets, as ROOT(A(A1 A2) B).
#include <string>

#include "core/short_string.h"
#include "tree/node_names.h"

namespace tree::testing {

template <typename Node>
std::string shape(const Node& top) {
    std::string text = core::nameFieldText(nodeName(top));
    text.erase(text.find_last_not_of(' ') + 1);
    if (!top.firstChild) return text;
    text += "(";
    for (const Node* child = top.firstChild; child; child = child->nextSibling)
        text += shape(*child) + (child->nextSibling ? " " : "");
    return text + ")";
}

}  // namespace tree::testing
