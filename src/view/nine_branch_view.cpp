/*
 * Runs the view's event loop: it polls keys and mouse, turns a release into a click on an area,
 * and moves currentNode, runs an editing command or changes the display. The screen object
 * resolves areas to nodes, and the editor keeps the drag between a press and its release, so each
 * release has to reach it. Handlers answer with a Next value: wait keeps polling, restart sets the
 * view up again, and leave ends it. lastViewNode carries the place from one opening to the next.
 */
#include "view/nine_branch_view.h"

#include "shell/program_hooks.h"
#include "shell/sounds.h"
#include "tree/nodes.h"
#include "view/nine_branch_edits.h"
#include "view/nine_branch_screen.h"
#include "view/text_screens.h"
#include "view/view_session.h"

namespace view {
namespace {

using platform::machine;

constexpr int idlePauseMs = 10;
constexpr int browsePauseMs = 20;

// What a step of the wait asks for next.
enum class Next { wait, restart, leave };

template <typename Node>
class NineBranchSession : ViewSession<Node, NineBranchScreen<Node>> {
    using Base = ViewSession<Node, NineBranchScreen<Node>>;
    using Base::inTextMode, Base::key_, Base::kind_, Base::links, Base::redraw, Base::screen_;

  public:
    // screen_ belongs to the base class and is therefore constructed before editor_, which keeps a
    // reference to it.
    explicit NineBranchSession(const RecordKind<Node>& kind) : Base(kind), editor_(screen_, kind) {}

    // Pre: the tree has a root.
    void run();

  private:
    Node* startNode();
    void enter();
    Next waitForChoice();
    void cornerFlash();
    void readWaitingKey();
    Next openFormAtPointer();
    Next showNodeAtPointer();
    void onPress(int x, int y);
    void soundOfPress(int hit);
    Next onClick(int x, int y);
    Next onButton(int area);
    void leave();

    NineBranchEditor<Node> editor_;
};

template <typename Node>
void NineBranchSession<Node>::run() {
    for (;;) {
        enter();
        // Comes back only with restart or leave; on restart the loop goes through enter() again,
        // which resets the display state as well as the node.
        Next next = waitForChoice();
        if (next == Next::leave) break;
    }
    leave();
}

template <typename Node>
Node* NineBranchSession<Node>::startNode() {
    // The root button uses this too: it sets lastViewNode to the root, or to nullptr to get the
    // node near the root, and then restarts.
    if (links().lastViewNode) return links().lastViewNode;
    return nodeNearRoot(*links().treeRoot);
}

template <typename Node>
void NineBranchSession<Node>::enter() {
    screen_.start();
    links().currentNode = startNode();
    toGraphicsMode();
    // The click that opened the view is no click in it.
    shell::clearMouseEvents();
    screen_.clearMore();
    redraw(Redraw::browse);
}

template <typename Node>
Next NineBranchSession<Node>::waitForChoice() {
    for (;;) {
        if (key_ == platform::keys::escape) return Next::leave;
        cornerFlash();
        readWaitingKey();
        shell::mouseShow();
        if (shell::middleReleased() || key_ == 'D') {
            // Replaced before the form opens, so that the next pass does not take the same "D"
            // again.
            key_ = '?';
            if (openFormAtPointer() == Next::leave) return Next::leave;
            continue;
        }
        if (key_ == ';') {
            inTextMode([] { shell::runHook(shell::hooks().notesEditor); });
            continue;
        }
        if (kind_.emptyAccounts && key_ == 'X') {
            redraw(editor_.emptyAccounts());
            continue;
        }
        if (shell::rightPressed()) {
            if (showNodeAtPointer() == Next::leave) return Next::leave;
            continue;
        }
        // Presses and releases are hit-tested where the mouse module recorded them: a query of
        // the pointer would take the time in which a quick release, or the next click, comes.
        const core::MouseState& mouse = shell::mouseState();
        if (shell::leftPressed()) onPress(mouse.mouseLastX, mouse.mouseLastY);
        editor_.followPointer();
        readWaitingKey();
        if (key_ == platform::keys::escape) return Next::leave;
        // Rests the machine on each pass that gets this far; the release is asked for afterwards.
        machine().pauseMs(idlePauseMs);
        if (!shell::leftReleased()) continue;
        // Copied, because mouse is a reference to the live state and the leftPressed() below must
        // not change the point the click is tested at.
        const int x = mouse.mouseLastX, y = mouse.mouseLastY;
        // A click pressed and let go since the press was tested: its press comes first, or
        // it would be read after the redraw, on whatever box then lies under the pointer.
        if (!(mouse.mouseLastButtons & 1) && shell::leftPressed()) onPress(x, y);
        Next next = onClick(x, y);
        if (next != Next::wait) return next;
    }
}

// Over the EXIT button's far corner the screen's background flickers and hums.
template <typename Node>
void NineBranchSession<Node>::cornerFlash() {
    platform::Graphics& graphics = machine().graphics();
    const int X = graphics.maxX(), Y = graphics.maxY();
    if (!shell::mouseInRect(X - 12, Y - 10, X, Y)) return;
    for (int i = 10; i <= 15; ++i) {
        // The six values run 152, 167, 182, 197, 212, 227, and the tones 90, 80, 100, 90, 80, 100.
        // Register 0 goes back to 0 after the loop.
        machine().video().setPaletteRegister(0, static_cast<std::uint8_t>((15 * i + 2) % 256));
        shell::beep(100 - 10 * (i % 3), 80);
    }
    machine().video().setPaletteRegister(0, 0);
}

template <typename Node>
void NineBranchSession<Node>::readWaitingKey() {
    // With no key waiting key_ keeps its old value, so a key read late in one pass can still be
    // acted on at the start of the next.
    if (machine().keyPressed()) key_ = readViewKey();
}

template <typename Node>
Next NineBranchSession<Node>::openFormAtPointer() {
    const int hit = screen_.hitTest(shell::mouseX(), shell::mouseY());
    // Unlike the left and right buttons, the middle button or "D" over EXIT does not leave; it
    // only draws the view again.
    if (hit == nineArea::exit) {
        redraw(Redraw::sameBatch);
        return Next::wait;
    }
    if (Node* node = screen_.nodeAt(hit)) this->openForm(*node);
    return Next::wait;
}

template <typename Node>
Next NineBranchSession<Node>::showNodeAtPointer() {
    // Kept from before the text screens, so that the pointer can be put back on the box it was
    // pressed on.
    const int x = shell::mouseX(), y = shell::mouseY();
    const int hit = screen_.hitTest(x, y);
    if (hit == nineArea::exit) return Next::leave;
    Node* node = screen_.nodeAt(hit);
    if (!node) return Next::wait;
    inTextMode([&] {
        showNodeWithChildren(*node, kind_, childListHeading(false));
        waitForRightRelease(true);
        platform::screen().clearScreen();
        if (kind_.showPhoto) kind_.showPhoto(*node);
        shell::mouseMoveTo(x, y);
        // Presses and releases made on the text screens would otherwise be read as clicks in the
        // view.
        shell::clearMouseEvents();
    });
    return Next::wait;
}

template <typename Node>
void NineBranchSession<Node>::onPress(int x, int y) {
    const int hit = screen_.hitTest(x, y);
    soundOfPress(hit);
    editor_.press(hit, x, y);
}

// kantelvo: a low tone on the parent's box, a high one on an empty node area or on no area.
template <typename Node>
void NineBranchSession<Node>::soundOfPress(int hit) {
    if (!core::traits().pressesSound) return;
    // Covers 1 to 98 and 100 to 105. Area 42 without a node gives the high tone, while EXIT and
    // the buttons from 106 on stay silent. The parent's area is tested first, so it sounds low
    // even when the node has no parent.
    const bool nodeArea = hit < nineArea::help && hit != nineArea::exit;
    if (hit == nineArea::parent)
        shell::beep(100, 20);
    else if (hit == nineArea::none || (nodeArea && !screen_.nodeAt(hit)))
        shell::beep(1200, 10);
}

template <typename Node>
Next NineBranchSession<Node>::onClick(int x, int y) {
    const int hit = screen_.hitTest(x, y);
    shell::mouseHide();
    // A drag that ends on a node that can take the dragged branch offers the move; any other
    // release is a click.
    if (editor_.release(hit)) {
        redraw(Redraw::sameBatch);
        return Next::wait;
    }
    if (hit == nineArea::exit) return Next::leave;
    if (hit >= nineArea::help && hit <= nineArea::editor) return onButton(hit);
    if (hit >= nineArea::firstBookmark && hit <= nineArea::lastBookmark) {
        shell::beep(200, 300);
        // A left click on a bookmark stores the current node there and does not go to the marked
        // one: area 117 sets bookmark[2]. The redraw then shows the new mark.
        links().bookmark[hit - nineArea::firstBookmark] = links().currentNode;
        redraw(Redraw::sameBatch);
        return Next::wait;
    }
    Node* node = screen_.nodeAt(hit);
    if (!node) {
        shell::mouseShow();
        return Next::wait;
    }
    if (core::traits().browsingPauses) machine().pauseMs(browsePauseMs);
    links().currentNode = node;
    if (core::traits().browsingPauses) machine().pauseMs(browsePauseMs);
    // The fill raises the more flag but does not lower it, so another node must start with it
    // cleared. On the node already shown it stays set and brings the next batch: with 20 children,
    // clicks show 10 to 18, then 19 and 20, then 1 to 9 again.
    if (node != screen_.nodeShown()) screen_.clearMore();
    redraw(Redraw::browse);
    return Next::wait;
}

template <typename Node>
Next NineBranchSession<Node>::onButton(int area) {
    // The editing commands choose their own kind of redraw. The three display buttons break out to
    // the shared redraw below, which keeps the batch so that the same children stay in view.
    switch (area) {
        case nineArea::help:
            inTextMode(helpFromView);
            return Next::wait;
        case nineArea::add:
            redraw(editor_.add());
            return Next::wait;
        case nineArea::search:
            redraw(editor_.search());
            return Next::wait;
        case nineArea::remove:
            redraw(editor_.remove());
            return Next::wait;
        case nineArea::colour:
            screen_.nextColourState();
            break;
        case nineArea::secondLine:
            screen_.switchSecondLine();
            break;
        case nineArea::placing:
            screen_.nextPlacingOrder();
            break;
        case nineArea::root:
            links().lastViewNode =
                core::traits().rootButtonShowsTheRoot ? links().treeRoot : nullptr;
            return Next::restart;
        // onClick passes 106 to 114 only, so this is the editor button, 114.
        default:
            inTextMode([] { shell::runHook(shell::hooks().notesEditor); });
            return Next::wait;
    }
    redraw(Redraw::sameBatch);
    return Next::wait;
}

template <typename Node>
void NineBranchSession<Node>::leave() {
    // Takes the node last drawn, which is where the next opening starts.
    links().lastViewNode = screen_.nodeShown();
    // The extent is program-wide, so a white state's reduction must not outlast the view.
    screen_.readExtent();
    toTextMode();
}

}  // namespace

template <typename Node>
void nineBranchView(const RecordKind<Node>& kind) {
    // An empty tree has nothing to show, and startNode would dereference the missing root.
    if (!core::treeLinks<Node>().treeRoot) return;
    // The session lasts just for this call, so colours, widths and placing order begin afresh at
    // each opening.
    NineBranchSession<Node>(kind).run();
}

template void nineBranchView(const RecordKind<tree::PersonNode>&);
template void nineBranchView(const RecordKind<tree::AccountNode>&);

}  // namespace view
