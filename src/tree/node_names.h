#pragma once
// The key field of each node kind: a person's name, an account's title.
#include "tree/nodes.h"

namespace tree {

inline const NameField& nodeName(const PersonNode& node) {
    return node.name;
}
inline const NameField& nodeName(const AccountNode& node) {
    return node.title;
}
inline NameField& nodeName(PersonNode& node) {
    return node.name;
}
inline NameField& nodeName(AccountNode& node) {
    return node.title;
}

}  // namespace tree
