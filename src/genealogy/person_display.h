#pragma once
// A person's data on the text screen (and the printer when printCopy is set).
namespace tree {
struct PersonNode;
}

namespace genealogy {

void showPerson(tree::PersonNode& person);

}  // namespace genealogy
