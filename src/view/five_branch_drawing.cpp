/*
 * Paints one redraw of the five-branch view from areas and labels worked out beforehand. The
 * background goes first, then the box of each labelled number, then the connecting lines, the hint
 * and the child marks. A number without a label is passed over. The current colour carries over
 * from one step to the next, so moving a step can change the colour of the one after it.
 */
#include "view/five_branch_drawing.h"

#include "platform/graphics.h"
#include "view/box_painter.h"
#include "view/view_colours.h"

namespace view {
namespace {

using namespace fiveArea;

constexpr int rowNameWidth = 19;
constexpr int secondLineRise = 12;

// The upper bounds are tested in ascending order, so each test needs only the last number of its
// row: area 12 fails the tests for 5 and 10 and comes out white.
int rowColour(int area) {
    if (area <= 5) return colour::cyan;
    if (area <= 10) return colour::magenta;
    if (area <= 15) return colour::white;
    if (area <= 20) return colour::lightBlue;
    return colour::green;
}

// How many characters of an upright text are kept. Mode 0 is tested first and gives 11 whatever
// the driver is.
int grandchildWidth(const FiveBranchLook& look) {
    if (look.graphicsMode == 0) return 11;
    if (look.graphicsDriver == platform::driver::vga && look.graphicsMode == 2) return 26;
    return rowNameWidth;
}

class FiveBranchPainter {
  public:
    FiveBranchPainter(platform::Graphics& graphics, const FiveBranchGeometry& geometry,
                      const FiveBranchLabels& labels, const FiveBranchLook& look)
        : paint_(graphics), geometry_(geometry), labels_(labels), look_(look) {}

    void draw();

  private:
    // Pre: the area has a rectangle, since the table's operator[] does not test for one. Every
    // labelled number therefore needs a rectangle, and so does `current`, which is read without a
    // look at its label.
    const Area& area(int number) const { return geometry_.areas[number]; }
    void drawBox(int number, const NodeLabel& label);
    void drawGeneration(int from, int first);
    void drawLines();
    void drawChildMarks();

    BoxPainter paint_;
    // References, not copies: the caller's objects must outlive the painter, which
    // drawFiveBranchTree uses only within one statement.
    const FiveBranchGeometry& geometry_;
    const FiveBranchLabels& labels_;
    const FiveBranchLook& look_;
};

void FiveBranchPainter::draw() {
    paint_.clear(look_.background);
    for (int number = 1; number <= lastNode; ++number)
        if (labels_[number]) drawBox(number, *labels_[number]);
    drawLines();
    if (look_.hint) {
        paint_.setColour(colour::lightGrey);
        paint_.text(area(current).x1 - 22, area(current).y1 - 20, "click more children!");
    }
    drawChildMarks();
}

void FiveBranchPainter::drawBox(int number, const NodeLabel& label) {
    const Area& box = area(number);
    paint_.fill(box, colour::black);
    paint_.setColour(rowColour(number));
    if (number < firstGrandchildArea) {
        paint_.text(box.x1 + 2, box.y1, firstCharacters(label.name, rowNameWidth));
        if (look_.graphicsMode > 0)
            paint_.text(box.x1 + 2, box.y2 - secondLineRise,
                        firstCharacters(label.secondLine, rowNameWidth));
    } else {
        paint_.uprightText(box.x1, box.y1,
                           firstCharacters(label.grandchildText, grandchildWidth(look_)));
        if (label.hasChildren) paint_.text(box.x1, box.y2, "> ");
    }
    if (number == current) {
        paint_.setColour(colour::lightGrey);
        // Three nested frames with a pixel between them: a box with x1 100 gets left edges at 100,
        // 98 and 96.
        for (int outside : {0, 2, 4}) paint_.frame(box, outside);
    }
    if (label.dead) {
        paint_.setColour(colour::red);
        // A third of the way down an ordinary box, so a boxHeight of 30 puts the star 10 pixels
        // below the top; a grandchild box has it at the top.
        int y = number < firstGrandchildArea ? box.y1 + geometry_.metrics.boxHeight / 3 : box.y1;
        paint_.text(box.x1, y, "*");
    }
}

// From the bottom centre of the box in `from` down half a row gap, then across and down to
// every filled box of the row that starts at `first`.
void FiveBranchPainter::drawGeneration(int from, int first) {
    platform::Graphics& graphics = paint_.graphics();
    const int halfBox = geometry_.metrics.boxWidth / 2;
    // Half the common box width gives the centre of any box. With boxWidth 120, x1 100, y2 50 and
    // rowGap 20, the stem runs down at x 160 and turns at y 60.
    const int x = halfBox + area(from).x1, y = area(from).y2 + geometry_.metrics.rowGap / 2;
    graphics.line(x, area(from).y2, x, y);
    for (int number = first; number < first + 5; ++number) {
        if (!labels_[number]) continue;
        const int toX = halfBox + area(number).x1;
        // Each filled box draws its own run from the stem, so empty numbers in between leave no
        // break in the line.
        graphics.line(x, y, toX, y);
        graphics.line(toX, y, toX, area(number).y1);
    }
}

void FiveBranchPainter::drawLines() {
    platform::Graphics& graphics = paint_.graphics();
    graphics.setColour(colour::red);
    graphics.setLineStyle(platform::LineStyle::dotted, platform::thickWidth);
    if (labels_[grandparent]) drawGeneration(grandparent, 6);
    if (labels_[parent]) drawGeneration(parent, 11);
    // Called without a label test, and the stem is drawn before the row is looked at, so it shows
    // under the current box even when no child follows.
    drawGeneration(current, firstChild);
}

// In the colour last used: light grey after the hint, red after the lines.
void FiveBranchPainter::drawChildMarks() {
    // Grandchild boxes are left out here because drawBox has already marked them.
    for (int number = 1; number <= 15; ++number)
        if (labels_[number] && labels_[number]->hasChildren)
            paint_.text(area(number).x1 - 8, area(number).y1, ">");
}

}  // namespace

void drawFiveBranchTree(platform::Graphics& graphics, const FiveBranchGeometry& geometry,
                        const FiveBranchLabels& labels, const FiveBranchLook& look) {
    FiveBranchPainter(graphics, geometry, labels, look).draw();
}

}  // namespace view
