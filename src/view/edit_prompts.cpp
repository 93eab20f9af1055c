/*
 * Draws prompts through the graphics library and lets the console's line input echo after them,
 * turning pixel positions into character cells and lending the console the current graphics colour
 * while it reads.
 */
#include "view/edit_prompts.h"

#include "platform/graphics_teletype.h"
#include "shell/console_helpers.h"

namespace view {

using platform::machine;

void writePrompt(int x, int y, std::string_view cp437) {
    platform::Graphics& graphics = machine().graphics();
    // This style stays set, so a readAfterPrompt that follows measures the prompt in the font it
    // was drawn in.
    graphics.setTextStyle(platform::Font::defaultFont, platform::TextDirection::horizontal, 1);
    graphics.outTextXY(x, y, cp437);
}

void writeInColour(int x, int y, int colour, std::string_view cp437) {
    platform::Graphics& graphics = machine().graphics();
    graphics.setColour(colour);
    graphics.outTextXY(x, y, cp437);
}

void readAfterPrompt(int x, int y, std::string_view prompt, const std::function<void()>& read) {
    constexpr int cellWidth = 8;
    platform::Graphics& graphics = machine().graphics();
    platform::Video& video = machine().video();
    platform::TextConsole& console = machine().console();
    const int cellHeight = platform::graphicsCharacterHeight(video.frame());
    // With x 30 and a prompt 80 pixels wide, 110 / 8 gives 13 and the cursor goes to column 14,
    // clear of the cell in which the prompt ends.
    video.setCursorPosition((x + graphics.textWidth(prompt)) / cellWidth + 1, y / cellHeight);
    // The console's own colour is kept for the text screens that come after.
    const std::uint8_t attribute = console.textAttribute();
    console.textColor(graphics.colour());
    read();
    console.setTextAttribute(attribute);
}

core::NameField typedName(int x, int y, std::string_view prompt) {
    core::NameField name = core::blankNameField();
    readAfterPrompt(x, y, prompt, [&] { shell::nameInput(name); });
    return name;
}

}  // namespace view
