#pragma once
// The VIEW menu's rows for the two views: each view runs with fromTreeView set, so the forms
// and searches it opens know where they were called from.
#include <functional>
#include <utility>

#include "core/program_state.h"
#include "view/five_branch_view.h"
#include "view/nine_branch_view.h"
#include "view/record_kind.h"

namespace view {

// A view run with fromTreeView set.
template <typename Node>
std::function<void()> viewCommand(void (*view)(const RecordKind<Node>&), RecordKind<Node> kind) {
    return [view, kind] {
        core::state().fromTreeView = true;
        view(kind);
        core::state().fromTreeView = false;
    };
}

template <typename Node>
std::function<void()> nineBranchCommand(RecordKind<Node> kind) {
    return viewCommand(&nineBranchView<Node>, std::move(kind));
}

template <typename Node>
std::function<void()> fiveBranchCommand(RecordKind<Node> kind) {
    return viewCommand(&fiveBranchView<Node>, std::move(kind));
}

}  // namespace view
