#include "view/nine_branch_edits.h"

#include <optional>

#include "core/scoped_flag.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"
#include "shell/mouse.h"
#include "shell/sounds.h"
#include "tree/branch_edits.h"
#include "tree/nodes.h"
#include "view/edit_prompts.h"
#include "view/view_colours.h"

namespace view {
namespace {

using platform::machine;
using shell::say;

// The prompts stand this far above the buttons; the search clears a band twice as high.
constexpr int promptRise = 15;
constexpr int searchBandRise = 30;
constexpr int refusalDrop = 12;
constexpr int refusalMs = 2000;
constexpr int offerRise = 14;
// kantelvo's trail ends each segment this far above the pointer, saldoma's dots stand higher.
constexpr int trailRise = 2, dotRise = 10;
constexpr int notFoundHz = 100, notFoundMs = 500;
constexpr int suggestionsMs = 3000;
constexpr int notFoundTop = 15, notFoundDepth = 10, notFoundTextAt = 15, notFoundTextY = 25;

std::string addPrompt() {
    return say(core::traits().addPrompt);
}

std::string removePrompt() {
    return say(core::traits().removePrompt);
}

// The answer to the move offer: an extended key is no answer, nor is any other key.
bool moveAnswered(bool& yes) {
    std::uint8_t key = machine().readKey();
    if (key == 0) {
        machine().readKey();
        return false;
    }
    yes = shell::isYes(key);
    return yes || key == platform::keys::escape || key == 'E' || key == 'e' || key == 'N' ||
           key == 'n';
}

}  // namespace

template <typename Node>
Redraw NineBranchEditor<Node>::add() {
    core::ProgramState& state = core::state();
    Node* const shown = screen_.nodeShown();
    writePrompt(0, area(nineArea::remove).y1 - promptRise, addPrompt());
    links().chosenParent = nullptr;
    pointerToMiddle();
    // saldoma's bookmarks may be chosen too.
    const int lastChoice =
        core::traits().viewHasBookmarks ? nineArea::lastSaldoma : nineArea::help - 1;
    int clicked = 0;
    while (!links().chosenParent) {
        std::optional<int> hit = waitForClickOn(screen_);
        if (!hit) break;
        if (*hit == nineArea::exit) {
            machine().discardKeys();
            links().currentNode = shown;
            return Redraw::sameBatch;
        }
        if (*hit <= lastChoice) {
            clicked = *hit;
            links().chosenParent = screen_.nodeAt(*hit);
        }
    }
    shell::clearMouseEvents();
    shell::mouseHide();
    links().currentNode = shown;
    Node* const parent = links().chosenParent;
    if (!parent) {
        if (core::traits().cancelledAddMarksChanged) state.treeChanged = true;
        return Redraw::sameBatch;
    }
    if (!takesChildren(*parent)) {
        const Area& where = area(clicked);
        writeInColour(where.x1, where.y1 + refusalDrop, colour::red,
                      say("adding only to ACCOUNTS !", "VIENTIÄ VIENNIN PÄÄLLE !?"));
        machine().pauseMs(refusalMs);
        machine().discardKeys();
        return Redraw::sameBatch;
    }
    bool added = false;
    runInTextMode([&] { added = kind_.addChild && kind_.addChild(); });
    links().currentNode = shown;
    if (added) state.treeChanged = true;
    return Redraw::sameBatch;
}

template <typename Node>
Redraw NineBranchEditor<Node>::search() {
    core::ProgramState& state = core::state();
    Node* const shown = screen_.nodeShown();
    platform::Graphics& graphics = machine().graphics();
    const int buttonsTop = area(nineArea::search).y1;
    graphics.setFillStyle(platform::FillStyle::solid, screen_.backgroundColour());
    graphics.bar(0, buttonsTop - searchBandRise, area(nineArea::exit).x1 - 2, graphics.maxY());
    // The same English words in both languages.
    const std::string prompt = shell::text(core::traits().searchPrompt);
    writePrompt(0, buttonsTop - promptRise, prompt);
    state.searchName = typedName(0, buttonsTop - promptRise, prompt);
    links().currentNode = shown;
    if (core::isBlankName(state.searchName)) return Redraw::sameBatch;
    state.nameFound = false;
    screen_.clearMore();
    if (kind_.findByName) kind_.findByName(state.searchName);
    if (state.nameFound) return Redraw::browse;
    notFound();
    links().currentNode = shown;
    return Redraw::sameBatch;
}

// The left half of the screen becomes a raised panel that says so and lists the names that
// begin like the one typed.
template <typename Node>
void NineBranchEditor<Node>::notFound() {
    core::ProgramState& state = core::state();
    platform::Graphics& graphics = machine().graphics();
    shell::beep(notFoundHz, notFoundMs);
    const int X = graphics.maxX(), Y = graphics.maxY();
    graphics.bar(0, 0, X / 2 + 10, Y);
    graphics.bar3d(0, notFoundTop, X / 2, Y - notFoundTop, notFoundDepth, true);
    graphics.outTextXY(notFoundTextAt, notFoundTextY, say("NOT HERE !!!", "EI LÖYDY !!!"));
    core::ScopedFlag quiet(state.quietSearch);
    if (kind_.suggestNames) kind_.suggestNames();
    machine().pauseMs(suggestionsMs);
}

template <typename Node>
Redraw NineBranchEditor<Node>::remove() {
    Node* const shown = screen_.nodeShown();
    writePrompt(0, area(nineArea::remove).y1 - promptRise, removePrompt());
    shell::mouseShow();
    Node* chosen = nullptr;
    for (;;) {
        std::optional<int> hit = waitForClickOn(screen_);
        if (!hit) break;
        shell::mouseHide();
        if (*hit == nineArea::exit) break;
        Node* node = *hit < nineArea::help ? screen_.nodeAt(*hit) : nullptr;
        // The root cannot be removed: a click on it cancels.
        if (node == links().treeRoot) break;
        if (node) {
            chosen = node;
            break;
        }
        shell::mouseShow();
    }
    shell::clearMouseEvents();
    links().currentNode = shown;
    if (chosen) removeBranch(*chosen);
    return Redraw::sameBatch;
}

// The view comes back to the node shown, or to the removed node's parent when the node shown
// was in the removed branch (the node itself, or below the parent area's node); a redraw
// around another node than the one shown starts with its first batch.
template <typename Node>
void NineBranchEditor<Node>::removeBranch(Node& node) {
    Node* const shown = screen_.nodeShown();
    Node& parent = *node.parent;
    if (&node == screen_.batchStart()) screen_.startBatchAt(node.nextSibling);
    const bool shownRemoved = tree::isInBranch(*shown, node);
    tree::cutBranch(node);
    if (kind_.sumsAfterRemoval) kind_.sumsAfterRemoval(node, parent);
    links().currentNode = shownRemoved ? &parent : shown;
    // The hint of more children belonged to the node removed; the redraw finds the parent's.
    if (shownRemoved) screen_.clearMore();
    core::state().treeChanged = true;
}

template <typename Node>
Redraw NineBranchEditor<Node>::emptyAccounts() {
    if (kind_.emptyAccounts) kind_.emptyAccounts();
    screen_.clearMore();
    return Redraw::browse;
}

template <typename Node>
void NineBranchEditor<Node>::press(int hit, int x, int y) {
    dragSource_ = 0;
    if (hit < 1 || hit > nineArea::parent || !screen_.nodeAt(hit)) return;
    dragSource_ = hit;
    const Area& source = area(hit);
    machine().graphics().rectangle(source.x1 - 2, source.y1 - 2, source.x2 + 2, source.y2 + 2);
    pointerX_ = trailX_ = x;
    pointerY_ = trailY_ = y;
}

template <typename Node>
void NineBranchEditor<Node>::followPointer() {
    if (!dragSource_) return;
    platform::Graphics& graphics = machine().graphics();
    while (shell::mouseLeftDown()) {
        const int x = shell::mouseX(), y = shell::mouseY();
        if (x == pointerX_ && y == pointerY_) continue;
        pointerX_ = x;
        pointerY_ = y;
        if (core::traits().dragDrawsATrail) {
            graphics.line(trailX_, trailY_, x, y - trailRise);
            trailX_ = x;
            trailY_ = y - trailRise;
        } else {
            graphics.outTextXY(x, y - dotRise, ".");
        }
    }
}

// A node area other than the source's whose node may take the source's branch as its first
// child; nullptr when the release gives no move.
template <typename Node>
Node* NineBranchEditor<Node>::moveTarget(int hit) const {
    if (hit < 1 || hit > nineArea::parent || hit == dragSource_) return nullptr;
    Node* target = screen_.nodeAt(hit);
    if (!target || tree::isInBranch(*target, *screen_.nodeAt(dragSource_))) return nullptr;
    return takesChildren(*target) ? target : nullptr;
}

template <typename Node>
bool NineBranchEditor<Node>::release(int hit) {
    if (!dragSource_) return false;
    Node* const target = moveTarget(hit);
    const int source = dragSource_;
    dragSource_ = 0;
    if (!target) return false;
    if (moveConfirmed(source, hit)) {
        move(*screen_.nodeAt(source), *target);
        links().currentNode = screen_.nodeShown();
    }
    screen_.clearMore();
    return true;
}

template <typename Node>
bool NineBranchEditor<Node>::moveConfirmed(int source, int target) {
    platform::Graphics& graphics = machine().graphics();
    const Area& from = area(source);
    const Area& to = area(target);
    graphics.line(from.x1, from.y1, to.x1, to.y1);
    graphics.outTextXY(from.x1, from.y1 - offerRise, say("MOVE ?  Y/N ?", "siirto ? K/E ?"));
    bool yes = false;
    while (!moveAnswered(yes)) {
    }
    return yes;
}

template <typename Node>
void NineBranchEditor<Node>::move(Node& source, Node& target) {
    // The root's branch holds every node, so the root is never offered to move.
    Node& oldParent = *source.parent;
    if (!tree::moveBranch(source, target)) return;
    if (kind_.sumsAfterMove) kind_.sumsAfterMove(source, oldParent, target);
    core::state().treeChanged = true;
    shell::moveTune();
}

template class NineBranchEditor<tree::PersonNode>;
template class NineBranchEditor<tree::AccountNode>;

}  // namespace view
