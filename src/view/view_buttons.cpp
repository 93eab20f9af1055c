#include "view/view_buttons.h"

#include <string>

#include "core/program_state.h"
#include "shell/bilingual.h"
#include "view/box_painter.h"
#include "view/five_branch_layout.h"
#include "view/view_colours.h"

namespace view {
namespace {

using shell::say;

// The caption is placed from the area's top left corner: with x1 at 10, y1 at 300 and captionX 2
// it is written at 12, 303. Nothing here measures it, so a new caption must be short enough for
// its area.
void drawButton(BoxPainter& paint, const Area& area, int captionX, const std::string& caption) {
    paint.frame(area);
    paint.frame(area, 2);
    paint.text(area.x1 + captionX, area.y1 + 3, caption);
}

// The caption names the choice a click switches to.
std::string secondLineCaption(const NineBranchLook& look) {
    // This case is settled first, so the framed state has no say in it. With alternateSecondLine
    // set the button offers the sums, otherwise the texts.
    if (look.saldoma)
        return look.alternateSecondLine ? say("sums", "markat") : say("texts", "tekstit");
    if (!look.alternateSecondLine) return say("birth date", "synt.ajat");
    return say(look.colours.framed() ? "spouse " : "spouse", "puolisot");
}

std::string exitCaption(const NineBranchLook& look) {
    if (look.saldoma) return say("EXIT=Esc", "POISTU=Esc");
    if (look.colours.framed()) return say("EXIT  =Esc", "POISTU  =Esc");
    return say("EXIT = Esc", "EXIT = Esc");
}

// An area number without a case of its own gets the editor caption, so a button added to the lists
// below needs a case here too.
std::string nineBranchCaption(int area, const NineBranchLook& look) {
    switch (area) {
        case nineArea::exit:
            return exitCaption(look);
        case nineArea::help:
            return say("help", "ohj.");
        case nineArea::add:
            return look.saldoma ? say(" add   ", "lisäys") : say(" add   ", "henk.lisäys");
        case nineArea::search:
            return say(" search", " nimihaku");
        case nineArea::remove:
            return say(" remove  ", " poisto");
        case nineArea::colour:
            return say("color,frame", "väri,kehys");
        case nineArea::secondLine:
            return secondLineCaption(look);
        case nineArea::placing:
            return say("placing", "täyttötapa");
        case nineArea::root:
            return look.saldoma ? say("return", "paluu") : say("root", "juuri");
        default:
            return say("editor=F1", "editori=F1");
    }
}

}  // namespace

void drawNineBranchButtons(platform::Graphics& graphics, const AreaTable& areas,
                           const NineBranchLook& look) {
    static constexpr int allButtons[] = {nineArea::exit,       nineArea::help,    nineArea::add,
                                         nineArea::search,     nineArea::remove,  nineArea::colour,
                                         nineArea::secondLine, nineArea::placing, nineArea::root,
                                         nineArea::editor};
    static constexpr int framedButtons[] = {nineArea::colour, nineArea::exit, nineArea::secondLine,
                                            nineArea::placing, nineArea::root};
    BoxPainter paint(graphics);
    paint.setColour(colour::cyan);
    if (look.colours.framed()) {
        for (int area : framedButtons)
            drawButton(paint, areas[area], 2, nineBranchCaption(area, look));
    } else {
        for (int area : allButtons)
            drawButton(paint, areas[area], 2, nineBranchCaption(area, look));
    }
}

void drawFiveBranchButtons(platform::Graphics& graphics, const AreaTable& areas) {
    BoxPainter paint(graphics);
    paint.setColour(colour::red);
    drawButton(paint, areas[fiveArea::exit], 2, say(" EXIT  =  Esc ", " POISTU = Esc "));
    drawButton(paint, areas[fiveArea::help], 2, say("help   ", "ohjeita"));
    drawButton(paint, areas[fiveArea::combine], 3, say("COMBINE FILES", "LIITÄ TIEDOSTO"));
    drawButton(paint, areas[fiveArea::makeRoot], 3, say(" MAKE ROOT", "VAIHDA JUURI"));
    drawButton(paint, areas[fiveArea::changeName], 3, say(core::traits().changeNameButton));
}

}  // namespace view
