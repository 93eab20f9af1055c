#pragma once
// The key field of each node kind: a person's name, an account's title.
#include "tree/nodes.h"

namespace tree {

inline const core::NameField& nodeName(const PersonNode& node) {
    return node.name;
}
inline const core::NameField& nodeName(const AccountNode& node) {
    return node.title;
}
inline core::NameField& nodeName(PersonNode& node) {
    return node.name;
}
inline core::NameField& nodeName(AccountNode& node) {
    return node.title;
}

}  // namespace tree
