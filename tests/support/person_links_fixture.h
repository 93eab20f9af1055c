#pragma once
// Small family trees for the genealogy tests, built with every link set by hand so the code
// under test is not trusted to build its own fixture.
#include <deque>
#include <string>
#include <string_view>

#include "tree/nodes.h"

namespace genealogy::testing {

class Family {
  public:
    // A blank person with this name, put last in the parent's child list (or without a parent).
    tree::PersonNode* add(tree::PersonNode* parent, std::string_view name) {
        tree::PersonNode& person = people_.emplace_back();
        tree::clearPersonNode(person);
        person.name = core::toNameField(name);
        if (!parent) return &person;
        person.parent = parent;
        tree::PersonNode** link = &parent->firstChild;
        while (*link) {
            person.prevSibling = *link;
            link = &(*link)->nextSibling;
        }
        *link = &person;
        return &person;
    }

  private:
    std::deque<tree::PersonNode> people_;
};

// The names of a child list, first to last, trimmed and joined by blanks.
inline std::string childNames(const tree::PersonNode& parent) {
    std::string names;
    for (const tree::PersonNode* child = parent.firstChild; child; child = child->nextSibling) {
        std::string name = core::nameFieldText(child->name);
        name.erase(name.find_last_not_of(' ') + 1);
        names += (names.empty() ? "" : " ") + name;
    }
    return names;
}

}  // namespace genealogy::testing
