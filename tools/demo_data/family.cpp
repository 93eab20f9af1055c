#include "family.h"

#include <deque>
#include <iostream>
#include <map>
#include <string>

#include "checked_text.h"
#include "family_notes.h"
#include "family_persons.h"
#include "notes_records.h"
#include "tree/nodes.h"
#include "tree/tree_file.h"
#include "tree_and_notes.h"

namespace demo {

namespace {

core::NameField nameField(std::string_view name) {
    return core::toNameField(checkedCp437(name, core::nameFieldLength));
}

// The person form keeps every text line at its full 80 columns, padded with blanks.
void setTextLine(tree::FreeTextLine& line, std::string_view text) {
    std::string stored = checkedCp437(text, tree::FreeTextLine::capacity);
    stored.resize(tree::FreeTextLine::capacity, ' ');
    line.set(stored);
}

void fillPerson(tree::PersonNode& node, const FamilyPerson& person) {
    tree::clearPersonNode(node);
    node.name = nameField(person.name);
    node.treeParentName = nameField(person.treeParent);
    node.otherParentName = nameField(person.otherParent);
    node.spouseName = nameField(person.spouse);
    node.dateOfBirth.set(checkedCp437(person.born, tree::PersonDate::capacity));
    // A living person keeps the blank date of death of a new record.
    if (!person.died.empty())
        node.dateOfDeath.set(checkedCp437(person.died, tree::PersonDate::capacity));
    if (person.text.size() > tree::freeTextLineCount)
        dataError("more than ten lines of text", person.name);
    for (std::size_t line = 0; line < person.text.size(); ++line)
        setTextLine(node.freeText[line], person.text[line]);
}

// Puts the child at the head of the parent's list, as the person form does with a new child.
void linkAsFirstChild(tree::PersonNode& parent, tree::PersonNode& child) {
    child.parent = &parent;
    child.nextSibling = parent.firstChild;
    if (parent.firstChild) parent.firstChild->prevSibling = &child;
    parent.firstChild = &child;
}

// Builds the tree in `storage`, which keeps the nodes at fixed addresses; returns the root.
tree::PersonNode* buildFamily(std::deque<tree::PersonNode>& storage) {
    std::map<std::string_view, tree::PersonNode*> byName;
    tree::PersonNode* root = nullptr;
    for (const FamilyPerson& person : familyPersons()) {
        if (byName.count(person.name)) dataError("two persons of the same name", person.name);
        tree::PersonNode& node = storage.emplace_back();
        fillPerson(node, person);
        byName[person.name] = &node;
        if (!root) {
            root = &node;
            continue;
        }
        const auto parent = byName.find(person.treeParent);
        if (parent == byName.end()) dataError("parent not entered before the child", person.name);
        linkAsFirstChild(*parent->second, node);
    }
    return root;
}

}  // namespace

bool writeFamily(const std::string& folder) {
    std::deque<tree::PersonNode> storage;
    const tree::PersonNode* root = buildFamily(storage);
    tree::PersonNode blank;
    tree::clearPersonNode(blank);

    return writeTreeAndNotes(folder + "/SUKU.SMP", root, blank, storage.size(),
                             folder + "/SUKU.doc", familyNotes(), NotesEnd::extraBlankLine);
}

}  // namespace demo
