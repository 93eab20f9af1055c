#pragma once
// The two kinds of redraw of a view.

namespace view {

enum class Redraw {
    browse,     // a click on the current node's own box shows its next batch of children
    sameBatch,  // the batch on screen stays
};

}  // namespace view
