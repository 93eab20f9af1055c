#pragma once
// How the tree views show a person and which of kantelvo's screens they open.
#include "tree/nodes.h"
#include "view/record_kind.h"

namespace programs {

view::RecordKind<tree::PersonNode> personRecordKind();

}  // namespace programs
