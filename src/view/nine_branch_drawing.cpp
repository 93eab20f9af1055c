/*
 * Paints one complete redraw of the nine-branch tree view. drawNineBranchTree makes a painter for
 * a single call, and its draw() clears the screen, paints the node boxes class by class, and then
 * adds the connecting lines and the bookmarks, so later shapes lie over earlier ones. A node
 * without a label is skipped. The colour state decides fill, text colour and frames, and also
 * which marks appear.
 */
#include "view/nine_branch_drawing.h"

#include "shell/bilingual.h"
#include "view/box_painter.h"
#include "view/view_colours.h"

namespace view {
namespace {

using namespace nineArea;

constexpr int secondLineRise = 12;  // the second line starts this far above a box's bottom
// Names cut shorter than this lose the second line in child and current boxes and in the framed
// kantelvo parent; the unframed row does not ask for it.
constexpr int shortestNameWithSecondLine = 12;

// Keeps references to the geometry, the labels and the look, so all three must outlive the
// painter.
class NineBranchPainter {
  public:
    NineBranchPainter(platform::Graphics& graphics, const NineBranchGeometry& geometry,
                      const NineBranchLabels& labels, const NineBranchLook& look)
        : paint_(graphics), geometry_(geometry), labels_(labels), look_(look) {}

    void draw();

  private:
    const Area& area(int number) const { return geometry_.areas[number]; }
    // Black in states 0 to 2, which sets the boxes off from the plain state's background.
    int fillColour() const { return look_.colours.white() ? colour::white : colour::black; }
    // Bright shows every class in white, the white state in black.
    int textColour(int classColour) const {
        // States 1 and 2 give white, state 3 black, and only state 0 lets the class colour
        // through.
        if (look_.colours.bright()) return colour::white;
        if (look_.colours.white()) return colour::black;
        return classColour;
    }
    bool secondLinesShown() const { return look_.graphicsMode > 0; }
    bool wideNames() const { return look_.nameWidth >= shortestNameWithSecondLine; }
    std::string name(const NodeLabel& label) const {
        return firstCharacters(label.name, look_.nameWidth);
    }
    std::string secondLine(const NodeLabel& label) const {
        return firstCharacters(label.secondLine, look_.nameWidth);
    }

    void drawChild(int number, const NodeLabel& label);
    void drawGrandchild(int number, const NodeLabel& label);
    void drawRowBox(int number, const NodeLabel& label);
    void drawCurrent(const NodeLabel& label);
    void drawDeathMark(int number, const NodeLabel& label);
    void drawLines();
    void drawBookmarks();

    BoxPainter paint_;
    const NineBranchGeometry& geometry_;
    const NineBranchLabels& labels_;
    const NineBranchLook& look_;
};

void NineBranchPainter::draw() {
    // Has to come first, as it wipes whatever the screen held.
    paint_.clear(nineBranchBackground(look_));
    for (int number = 1; number <= 9; ++number)
        if (labels_[number]) drawChild(number, *labels_[number]);
    // The range also holds numbers that are no grandchild's, so isGrandchild must be asked before
    // anything is drawn.
    for (int number = 10; number <= 98; ++number)
        if (isGrandchild(number) && labels_[number]) drawGrandchild(number, *labels_[number]);
    for (int number = firstSibling; number <= parent; ++number)
        if (labels_[number]) drawRowBox(number, *labels_[number]);
    if (labels_[current]) drawCurrent(*labels_[current]);
    drawLines();
    if (look_.saldoma) drawBookmarks();
}

void NineBranchPainter::drawChild(int number, const NodeLabel& label) {
    const Area& box = area(number);
    paint_.fill(box, fillColour());
    paint_.setColour(textColour(colour::cyan));
    if (look_.colours.framed()) paint_.frame(box, 2);
    paint_.text(box.x1 + 2, box.y1, name(label));
    // Needs both a graphics mode above 0 and a name width of at least 12; with the default width
    // of 19 the mode decides.
    if (secondLinesShown() && wideNames())
        paint_.text(box.x1 + 2, box.y2 - secondLineRise, secondLine(label));
    drawDeathMark(number, label);
}

void NineBranchPainter::drawGrandchild(int number, const NodeLabel& label) {
    const Area& box = area(number);
    paint_.fill(box, fillColour());
    paint_.setColour(textColour(colour::green));
    paint_.uprightText(box.x1, box.y1,
                       firstCharacters(label.grandchildText, look_.grandchildWidth));
    // Tells that the node has children of its own, which this view has no boxes for; framed states
    // leave the mark out.
    if (!look_.colours.framed() && label.hasChildren) paint_.text(box.x1, box.y2 - 4, "> ");
    drawDeathMark(number, label);
}

// The siblings row and the parent. Framed, kantelvo keeps only the parent's texts; saldoma
// draws the row whole and frames each box.
void NineBranchPainter::drawRowBox(int number, const NodeLabel& label) {
    const Area& box = area(number);
    const bool framed = look_.colours.framed();
    // For a framed kantelvo sibling neither this fill nor either branch below runs, and the marks
    // at the end are off in states 2 and 3, so nothing of it is drawn.
    if (!framed || look_.saldoma) paint_.fill(box, fillColour());
    paint_.setColour(textColour(colour::red));
    if (!framed || look_.saldoma) {
        if (framed) paint_.frame(box, 2);
        paint_.text(box.x1 + 2, box.y1, name(label));
        // The graphics mode alone decides here, while the framed parent below goes by the name
        // width alone.
        if (secondLinesShown()) paint_.text(box.x1 + 2, box.y2 - secondLineRise, secondLine(label));
    } else if (number == parent) {
        paint_.text(box.x1 + 2, box.y1, name(label));
        if (wideNames()) paint_.text(box.x1 + 2, box.y2 - secondLineRise, secondLine(label));
    }
    // Stands 8 pixels left of the box, in the space between the boxes, so it does not cover the
    // name.
    if (!framed && label.hasChildren) paint_.text(box.x1 - 8, box.y1 + 3, ">");
    drawDeathMark(number, label);
}

void NineBranchPainter::drawCurrent(const NodeLabel& label) {
    const Area& box = area(current);
    paint_.fill(box, fillColour());
    // Set directly and not through textColour: the current node has no class colour, and its frame
    // is drawn in every state.
    paint_.setColour(look_.colours.white() ? colour::black : colour::white);
    paint_.frame(box);
    paint_.text(box.x1 + 2, box.y1, name(label));
    if (secondLinesShown() && wideNames())
        paint_.text(box.x1 + 2, box.y2 - secondLineRise, secondLine(label));
    // Shown in the plain state only, one unit and 4 pixels above the current box.
    if (look_.colours.number == 0 && look_.more) {
        std::string hint = look_.saldoma
                               ? shell::say("click more notes !", "napauta lisää tietueita!")
                               : shell::say("click more children !", "napauta lisää lapsia!");
        paint_.text(box.x1 - 6, box.y1 - geometry_.metrics.unit - 4, hint);
    }
    drawDeathMark(current, label);
}

// Called last for each box, because the fill would cover the star. Only state 0 shows it: at the
// top of a grandchild box, a third of a box height down in the others, so 11 pixels down when
// boxHeight is 34.
void NineBranchPainter::drawDeathMark(int number, const NodeLabel& label) {
    if (look_.colours.number != 0 || !label.dead) return;
    const Area& box = area(number);
    paint_.setColour(colour::red);
    int y = isGrandchild(number) ? box.y1 : box.y1 + geometry_.metrics.boxHeight / 3;
    paint_.text(box.x1, y, "*");
}

// From the bottom centre of the current node down one unit, then across and down to the top
// of every child shown.
void NineBranchPainter::drawLines() {
    platform::Graphics& graphics = paint_.graphics();
    graphics.setColour(colour::red);
    graphics.setLineStyle(platform::LineStyle::dashed, platform::thickWidth);
    // One half width serves both ends, since the current box and the child boxes are equally wide.
    const int halfBox = geometry_.metrics.boxWidth / 2;
    const Area& from = area(current);
    const int x = halfBox + from.x1, y = from.y2 + geometry_.metrics.unit;
    graphics.line(x, from.y2, x, y);
    for (int number = 9; number >= 1; --number) {
        if (!labels_[number]) continue;
        const int childX = halfBox + area(number).x1;
        // Each child gets its own stretch from the current node's centre, so no common bar has to
        // be measured, and a missing child leaves no line behind.
        graphics.line(x, y, childX, y);
        // Stops 4 pixels short of the child's box.
        graphics.line(childX, y, childX, area(number).y1 - 4);
    }
}

void NineBranchPainter::drawBookmarks() {
    paint_.setColour(look_.colours.white() ? colour::black : colour::white);
    for (int number = firstBookmark; number <= lastBookmark; ++number) {
        // Bookmark areas exist only when the layout was asked for them, so they are fetched as
        // optional and a missing one is passed over.
        std::optional<Area> box = geometry_.areas.at(number);
        if (!box) continue;
        paint_.frame(*box);
        // Tested after the frame is drawn, so an empty bookmark still shows as an empty box.
        if (!labels_[number]) continue;
        paint_.text(box->x1 + 2, box->y1, labels_[number]->name.substr(0, 9));
        paint_.text(box->x1 + 2, box->y2 - secondLineRise, labels_[number]->name.substr(9, 10));
    }
}

}  // namespace

int nineBranchBackground(const NineBranchLook& look) {
    // State 3 counts as framed too, so white must be tested before framed or its screen would be
    // cleared to black.
    if (look.colours.white()) return colour::white;
    if (look.colours.framed()) return colour::black;
    return look.background;
}

void drawNineBranchTree(platform::Graphics& graphics, const NineBranchGeometry& geometry,
                        const NineBranchLabels& labels, const NineBranchLook& look) {
    NineBranchPainter(graphics, geometry, labels, look).draw();
}

}  // namespace view
