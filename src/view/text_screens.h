#pragma once
// The views' road to the text console and back: every form, card, editor and help screen they
// open runs in text mode, and the view re-enters its graphics mode afterwards.
#include <cstdint>
#include <string>

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/mouse.h"
#include "view/record_kind.h"

namespace view {

// The text mode that was shown before graphics started.
void toTextMode();
// The present driver's current mode, cleared; false when the library reports an error.
bool toGraphicsMode();

// Runs a screen of the text console from a view: text mode before it, the view's graphics
// mode after it. The clicks made on the text screen are no clicks in the view: a press left
// over from a form would start a drag of whatever box lies where it was made.
template <typename Screen>
void runInTextMode(Screen screen) {
    toTextMode();
    screen();
    toGraphicsMode();
    shell::clearMouseEvents();
}

// The help viewer, when the help file was read.
void helpFromView();

// The line above the child list of a right-pressed node.
std::string childListHeading(bool fiveBranchView);

// A key as the views read it: an extended key gives its second code, so F1 reads as ";",
// F10 as "D" and Shift+F5 as "X".
std::uint8_t readViewKey();

// Waits until the right button is let go (or, with `keyEnds`, a key is waiting; the key is
// left for the view to read). A button already up is let go, even when its release was
// dropped with the events before the wait.
void waitForRightRelease(bool keyEnds);

// Where a view opens without a node of its own: the root's first grandchild, else its first
// child, else the root itself.
template <typename Node>
Node* nodeNearRoot(Node& root) {
    if (root.firstChild && root.firstChild->firstChild) return root.firstChild->firstChild;
    return root.firstChild ? root.firstChild : &root;
}

// The node's summary on the text screen and, when it has children, the heading in red and the
// child list below it.
template <typename Node>
void showNodeWithChildren(Node& node, const RecordKind<Node>& kind, const std::string& heading) {
    using platform::colour::red;
    core::treeLinks<Node>().currentNode = &node;
    if (kind.showNode) kind.showNode(node);
    if (!node.firstChild) return;
    platform::screen().textColor(red);
    platform::screen().writeLine(heading);
    if (kind.listChildren) kind.listChildren(node);
}

}  // namespace view
