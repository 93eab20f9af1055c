#pragma once
// What the views need to know about the records of the running program, and the screens of
// that program they open. Each program fills one in (src/programs/); the views know nodes
// only through their links, their key field and this.
#include <functional>
#include <string>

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
};

}  // namespace view
