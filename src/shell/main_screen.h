#pragma once
// The text-mode main screen: frame, stars, separators, the bottom rule, the free memory, the
// scenery with its figures, the menu titles and the file name.
namespace shell {

void drawMainScreen();

}  // namespace shell
