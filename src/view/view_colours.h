#pragma once
// The colour numbers the views draw with.

namespace view::colour {
constexpr int black = 0, green = 2, cyan = 3, red = 4, magenta = 5, lightGrey = 7, lightBlue = 9,
              yellow = 14, white = 15;
}  // namespace view::colour
