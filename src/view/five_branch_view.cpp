/*
 * Runs the five-branch view as one polling loop over keyboard and mouse. An empty tree returns at
 * once; otherwise a session enters graphics mode, picks a starting node and draws around it. User
 * input is then resolved through hitTest to an area and through nodeAt to a node, which has its
 * form opened, its children listed or becomes the current node. Escape or the EXIT button ends the
 * loop, and text mode comes back.
 */
#include "view/five_branch_view.h"

#include "shell/bilingual.h"
#include "shell/program_hooks.h"
#include "tree/nodes.h"
#include "view/five_branch_edits.h"
#include "view/five_branch_screen.h"
#include "view/text_screens.h"
#include "view/view_colours.h"
#include "view/view_session.h"

namespace view {
namespace {

using platform::machine;

constexpr int pointerStart = 100;
constexpr int missingX = 1, missingY = 15;

// The base depends on Node, so its members are not found by plain name: the using lines bring in
// those needed here, and openForm is reached through this->.
template <typename Node>
class FiveBranchSession : ViewSession<Node, FiveBranchScreen<Node>> {
    using Base = ViewSession<Node, FiveBranchScreen<Node>>;
    using Base::inTextMode, Base::key_, Base::kind_, Base::links, Base::redraw, Base::screen_;

  public:
    explicit FiveBranchSession(const RecordKind<Node>& kind) : Base(kind), editor_(screen_, kind) {}

    // Pre: the tree has a root.
    void run();

  private:
    void openFormAtPointer();
    void showNodeAtPointer();
    // False when the click leaves the view.
    bool onClick();

    FiveBranchEditor<Node> editor_;
};

template <typename Node>
void FiveBranchSession<Node>::run() {
    screen_.start();
    if (!toGraphicsMode()) {
        toTextMode();
        machine().endProgram(1);
    }
    shell::clearMouseEvents();
    machine().graphics().setColour(colour::yellow);
    shell::mouseMoveTo(pointerStart, pointerStart);
    links().currentNode = nodeNearRoot(*links().treeRoot);
    redraw(Redraw::browse);
    for (;;) {
        // key_ keeps its value between passes, so an Escape read below ends the loop only at the
        // top of the next pass, after this pass has handled its mouse events.
        if (key_ == platform::keys::escape) break;
        if (machine().keyPressed()) key_ = readViewKey();
        shell::mouseShow();
        if (shell::middleReleased() || key_ == 'D') {
            // Without this reset the D would still be in key_ on the next pass and open the form
            // again.
            key_ = '?';
            openFormAtPointer();
        } else if (shell::rightPressed()) {
            showNodeAtPointer();
        } else if (shell::leftReleased() && !onClick()) {
            break;
        }
    }
    toTextMode();
}

template <typename Node>
void FiveBranchSession<Node>::openFormAtPointer() {
    Node* node = screen_.nodeAt(screen_.hitTest(shell::mouseX(), shell::mouseY()));
    if (node) this->openForm(*node);
}

template <typename Node>
void FiveBranchSession<Node>::showNodeAtPointer() {
    shell::clearMouseEvents();
    const int hit = screen_.hitTest(shell::mouseX(), shell::mouseY());
    if (hit == fiveArea::none && core::traits().missingSomeoneHint) {
        machine().graphics().setColour(colour::red);
        machine().graphics().outTextXY(missingX, missingY,
                                       shell::say("Missing Someone ?", "Puuttuuko Joku ?"));
    }
    Node* node = screen_.nodeAt(hit);
    if (!node) return;
    inTextMode([&] {
        showNodeWithChildren(*node, kind_, childListHeading(true));
        waitForRightRelease(false);
        platform::screen().clearScreen();
    });
}

template <typename Node>
bool FiveBranchSession<Node>::onClick() {
    const int hit = screen_.hitTest(shell::mouseX(), shell::mouseY());
    // Hidden before anything is drawn; the loop in run shows it again on its next pass.
    shell::mouseHide();
    switch (hit) {
        case fiveArea::exit:
            return false;
        case fiveArea::help:
            inTextMode(helpFromView);
            return true;
        case fiveArea::combine:
            editor_.combineFiles();
            redraw(Redraw::sameBatch);
            return true;
        case fiveArea::makeRoot:
            editor_.makeRoot();
            redraw(Redraw::sameBatch);
            return true;
        case fiveArea::changeName:
            editor_.changeName();
            redraw(Redraw::sameBatch);
            return true;
        default:
            break;
    }
    // Browse lets the batch of children advance: a click on the current node itself (area 13) can
    // show its next five, while the edit buttons above ask for the same batch.
    if (Node* node = screen_.nodeAt(hit)) {
        links().currentNode = node;
        redraw(Redraw::browse);
    }
    return true;
}

}  // namespace

template <typename Node>
void fiveBranchView(const RecordKind<Node>& kind) {
    if (!core::treeLinks<Node>().treeRoot) return;
    FiveBranchSession<Node>(kind).run();
}

// The template's body is visible only in this source file, so a further node type needs its own
// line here to link.
template void fiveBranchView(const RecordKind<tree::PersonNode>&);
template void fiveBranchView(const RecordKind<tree::AccountNode>&);

}  // namespace view
