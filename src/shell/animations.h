#pragma once
// The little animations of the programs' text and graphics screens.
namespace shell {

// A small figure runs from column 14 to column 1 of the row, with tones.
void leftRunner(int row);
// A figure walks `steps` steps from `firstColumn` along the row, `stepMs` each. Under the FILE
// menu every figure is followed by a blank (blankAfterFigure).
void walkingFigure(int row, int firstColumn, int steps, int stepMs, bool blankAfterFigure = false);
// Random points around a black central rectangle on the graphics screen, until a key or
// 16000 steps.
void closingEffect();
// kantelvo's title: the name in growing sizes, strokes, and a flash of the background.
void titleScreen();

constexpr unsigned char omegaMark = 234;

}  // namespace shell
