#include "view/edit_prompts.h"

#include "shell/console_helpers.h"

namespace view {

using platform::machine;

void writePrompt(int x, int y, std::string_view cp437) {
    platform::Graphics& graphics = machine().graphics();
    graphics.setTextStyle(platform::Font::defaultFont, platform::TextDirection::horizontal, 1);
    graphics.outTextXY(x, y, cp437);
}

void writeInColour(int x, int y, int colour, std::string_view cp437) {
    platform::Graphics& graphics = machine().graphics();
    graphics.setColour(colour);
    graphics.outTextXY(x, y, cp437);
}

core::NameField typedName() {
    core::NameField name = core::blankNameField();
    shell::nameInput(name);
    return name;
}

}  // namespace view
