#pragma once
// What the views need to know about the records of the running program, and the screens of
// that program they open. Each program fills one in (src/programs/); the views know nodes
// only through their links, their key field and this.
#include <functional>
#include <string>

#include "core/short_string.h"

namespace view {

template <typename Node>
struct RecordKind {
    // CP437 texts of a node's box. `alternate` is the second-line choice of the nine-branch
    // view: kantelvo shows the spouse (alternate: the date of birth), saldoma the sum
    // (alternate: the explanation).
    std::function<std::string(const Node&, bool alternate)> secondLine;
    // What an upright grandchild box shows.
    std::function<std::string(const Node&, bool alternate)> grandchildText;
    // Marked with a red "*" (a person who has died).
    std::function<bool(const Node&)> markedDead;

    // Screens on the text console; currentNode is the node when they are called.
    std::function<void(Node&)> openForm;
    std::function<void(Node&)> showNode;
    std::function<void(Node&)> listChildren;
    // After a right-pressed node's data and child list, on the cleared text screen: kantelvo
    // shows the photograph the person's free text names.
    std::function<void(Node&)> showPhoto;

    // The editing commands. Hooks left empty do nothing; takesChildren left empty lets every
    // node have children.
    // Whether a node may get children (saldoma: only accounts).
    std::function<bool(const Node&)> takesChildren;
    // On the text screen: the program's form in its adding mode, for a new child of
    // chosenParent. False when the addition was refused before the form opened.
    std::function<bool()> addChild;
    // Looks for the node of that name from the root; a node found becomes currentNode and sets
    // nameFound.
    std::function<void(const core::NameField&)> findByName;
    // After a failed search from a view: the names that begin like searchName, in graphics.
    std::function<void()> suggestNames;
    // kantelvo: `child` names `parent` as the parent it descends through.
    std::function<void(Node& child, const Node& parent)> nameParent;
    // saldoma's sums after the branch of `moved` went from under `oldParent` to `target`, after
    // the branch of `removed` was cut off from under `oldParent`, and after a branch read from
    // another file was hung into the tree.
    std::function<void(Node& moved, Node& oldParent, Node& target)> sumsAfterMove;
    std::function<void(Node& removed, Node& oldParent)> sumsAfterRemoval;
    std::function<void(Node& branch)> sumsAfterGraft;
    // saldoma's key "X": the two questions in graphics, then every account emptied.
    std::function<void()> emptyAccounts;
};

}  // namespace view
