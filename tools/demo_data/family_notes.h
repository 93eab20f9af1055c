#pragma once
// The research notes that go beside the demonstration family tree.
#include <string_view>
#include <vector>

namespace demo {

const std::vector<std::string_view>& familyNotes();

}  // namespace demo
