#pragma once
// How the tree views show an account or entry and which of saldoma's screens they open.
#include "tree/nodes.h"
#include "view/record_kind.h"

namespace programs {

view::RecordKind<tree::AccountNode> accountRecordKind();

}  // namespace programs
