/*
 * Carries out three editing commands on the tree in memory: hanging the tree of another file under
 * a node, making a node the root, and renaming a node. Each command draws its prompt, gets its
 * node from clickedNode and returns early when that gives nullptr, before the tree is touched. The
 * commands share the tree links and the treeChanged flag of the program state, and read the hooks
 * of the record kind to keep data that depends on a parent in step. Nothing is redrawn here.
 */
#include "view/five_branch_edits.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/mouse.h"
#include "tree/branch_edits.h"
#include "tree/combine.h"
#include "tree/node_names.h"
#include "tree/nodes.h"
#include "tree/tree_walk.h"
#include "view/edit_prompts.h"
#include "view/view_colours.h"

namespace view {
namespace {

using platform::machine;
using shell::say;

constexpr int showNamesMs = 2000;
constexpr int lineStep = 20;

// Lines of a prompt in white, one under the other from (x, the largest y less `rise`).
void writeWhiteLines(int x, int rise, std::initializer_list<std::string> lines) {
    // Counted up from the bottom edge, so the lines keep their distance to it at each screen
    // height: with maxY 349 and rise 90, three lines start at y 259, 279 and 299.
    int y = machine().graphics().maxY() - rise;
    for (const std::string& line : lines) {
        writeInColour(x, y, colour::white, line);
        y += lineStep;
    }
}

void combinePrompt() {
    writeWhiteLines(
        30, 90,
        {say("THIS FUNCTION CAN COMBINE FILES",
             "TÄLLÄ TOIMINNOLLA VOIT LIITTÄÄ KOKONAISEN TIEDOSTON TÄMÄNHETKISEEN PUUHUN"),
         say(core::traits().combineClickPrompt),
         say("OR CANCEL the task by clickin \"EXIT\"",
             "TAI PERUUTA TOIMINTO PAINAMALLA \"POISTU\"-RUUTUA")});
}

void makeRootPrompt() {
    writeWhiteLines(
        10, 130,
        {say("this function may be needed when modifyiing the file for combining",
             "tätä toimintoa voit tarvita muotoillessasi puutasi sopivaan muotoon"),
         say(core::traits().makeRootClickPrompt), say(core::traits().makeRootLossPrompt),
         say("OR CANCEL THIS TASK by clickin \"EXIT\"",
             "TAI PERUUTA TOIMINTO PAINAMALLA \"POISTU\"-RUUTUA")});
}

std::string nameText(const core::NameField& name) {
    return core::nameFieldText(name);
}

}  // namespace

template <typename Node>
Node* FiveBranchEditor<Node>::clickedNode() {
    pointerToMiddle();
    // A click on an area that holds no node is ignored and the wait starts again; only a node,
    // EXIT or Esc ends the loop.
    for (;;) {
        std::optional<int> hit = waitForClickOn(screen_);
        if (!hit || *hit == fiveArea::exit) return nullptr;
        if (Node* node = screen_.nodeAt(*hit)) return node;
    }
}

template <typename Node>
void FiveBranchEditor<Node>::combineFiles() {
    combinePrompt();
    // combineFile hands its result back through graftRoot, so a branch left from an earlier run
    // must be cleared first or it would be attached again.
    links().graftRoot = nullptr;
    Node* const attachTo = clickedNode();
    if (!attachTo) return;
    runInTextMode([&] {
        platform::TextConsole& screen = platform::screen();
        screen.clearScreen();
        screen.writeLine(nameText(tree::nodeName(*attachTo)));
        machine().pauseMs(showNamesMs);
        tree::combineFile<Node>();
        if (Node* branch = links().graftRoot) attach(*branch, *attachTo);
    });
    core::state().treeChanged = true;
}

// The branch read becomes the first child of the node clicked.
template <typename Node>
void FiveBranchEditor<Node>::attach(Node& branch, Node& attachTo) {
    // The branch was read into nodes of its own, so hanging it here closes no loop; the test
    // keeps it so whatever the loader handed back.
    if (tree::isInBranch(attachTo, branch)) return;
    // Earlier children of attachTo are kept: its former first child becomes the branch's next
    // sibling. The hooks below run once the branch has its parent.
    tree::linkAsFirstChild(attachTo, branch);
    if (kind_.nameParent) kind_.nameParent(branch, attachTo);
    if (kind_.sumsAfterGraft) kind_.sumsAfterGraft(branch);
    platform::TextConsole& screen = platform::screen();
    // Below the loader's count of the records read.
    screen.writeLine();
    screen.writeLine(nameText(tree::nodeName(branch)));
    screen.writeLine(nameText(tree::nodeName(attachTo)));
    machine().pauseMs(showNamesMs);
}

template <typename Node>
void FiveBranchEditor<Node>::makeRoot() {
    makeRootPrompt();
    Node* const newRoot = clickedNode();
    if (!newRoot) return;
    // The root clicked again changes nothing.
    if (newRoot != links().treeRoot) core::state().treeChanged = true;
    tree::makeRoot(*newRoot);
    // treeRoot is read again only after tree::makeRoot, so the view centres on the root that call
    // left.
    links().currentNode = links().treeRoot;
    links().lastViewNode = nullptr;
}

template <typename Node>
void FiveBranchEditor<Node>::changeName() {
    const int maxY = machine().graphics().maxY();
    writeInColour(30, maxY - 90, colour::white, say(core::traits().changeNameClickPrompt));
    Node* const node = clickedNode();
    if (!node) return;
    const std::string prompt = say(core::traits().changeNameTypePrompt);
    writeInColour(30, maxY - 70, colour::white, prompt);
    // Takes the same position and text as the prompt above, because the echo starts in the
    // character cell after the prompt's end.
    const core::NameField name = typedName(30, maxY - 70, prompt);
    if (core::isBlankName(name)) return;
    tree::nodeName(*node) = name;
    // Where the kind has this hook, the direct children are given the new name too; deeper nodes
    // have other parents and need no change.
    if (kind_.nameParent)
        tree::forEachChild(*node, [&](Node& child) { kind_.nameParent(child, *node); });
    core::state().treeChanged = true;
}

// The member bodies are in this source file, so a further node type needs its own instantiation
// here to link.
template class FiveBranchEditor<tree::PersonNode>;
template class FiveBranchEditor<tree::AccountNode>;

}  // namespace view
