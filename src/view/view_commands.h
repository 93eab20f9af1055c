#pragma once
// The VIEW menu's rows for the two views: each view runs with fromTreeView set, so the forms
// and searches it opens know where they were called from.
#include <functional>

#include "core/program_state.h"
#include "view/five_branch_view.h"
#include "view/nine_branch_view.h"
#include "view/record_kind.h"

namespace view {

template <typename Node>
std::function<void()> nineBranchCommand(RecordKind<Node> kind) {
    return [kind] {
        core::state().fromTreeView = true;
        nineBranchView(kind);
        core::state().fromTreeView = false;
    };
}

template <typename Node>
std::function<void()> fiveBranchCommand(RecordKind<Node> kind) {
    return [kind] {
        core::state().fromTreeView = true;
        fiveBranchView(kind);
        core::state().fromTreeView = false;
    };
}

}  // namespace view
