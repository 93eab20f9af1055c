#pragma once
// The notes that go beside the demonstration accounts.
#include <string_view>
#include <vector>

namespace demo {

const std::vector<std::string_view>& householdNotes();

}  // namespace demo
