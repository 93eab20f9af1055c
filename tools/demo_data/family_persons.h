#pragma once
// The persons of the demonstration family, in the order a user would have entered them: every
// parent before its children, brothers and sisters from the eldest to the youngest.
#include <string_view>
#include <vector>

namespace demo {

struct FamilyPerson {
    std::string_view name;               // upper case, as the name input stores it
    std::string_view treeParent;         // the name of an earlier person; free text for the root
    std::string_view otherParent;        // free text
    std::string_view spouse;             // free text
    std::string_view born;               // as typed
    std::string_view died;               // empty for a living person
    std::vector<std::string_view> text;  // at most ten lines
};

const std::vector<FamilyPerson>& familyPersons();

}  // namespace demo
