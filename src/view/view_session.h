#pragma once
// What the two tree views' sessions share: their screen, the record kind, the key last read,
// the redraw around the current node, the text-mode screens run from the view and the node's
// form opened from it.
#include <cstdint>

#include "core/program_state.h"
#include "view/record_kind.h"
#include "view/redraw.h"
#include "view/text_screens.h"

namespace view {

template <typename Node, typename Screen>
class ViewSession {
  protected:
    explicit ViewSession(const RecordKind<Node>& kind) : screen_(kind), kind_(kind) {}

    static core::TreeLinks<Node>& links() { return core::treeLinks<Node>(); }

    void redraw(Redraw kind) {
        screen_.redraw(*links().currentNode, kind);
        key_ = '?';
    }

    // Runs a text-mode screen and comes back to the view with the node shown current again.
    template <typename TextScreen>
    void inTextMode(TextScreen textScreen) {
        runInTextMode(textScreen);
        links().currentNode = screen_.nodeShown();
        redraw(Redraw::sameBatch);
    }

    // The node's form; whatever it did, the tree counts as changed.
    void openForm(Node& node) {
        inTextMode([&] {
            links().currentNode = &node;
            if (kind_.openForm) kind_.openForm(node);
            core::state().treeChanged = true;
        });
    }

    Screen screen_;
    const RecordKind<Node>& kind_;
    std::uint8_t key_ = '?';
};

}  // namespace view
