// platform_demo: a small program on the emulated PC that exercises the platform layer the way
// the real programs do, so the front ends and the script player can be tried on their own.
// It shows a coloured title, echoes every key with its scan code, reports the pointer and its
// buttons, reads a line on L, draws a graphics scene on G (back to text on the next key),
// beeps on B and ends with exit status 0 on Esc.
#include <string>

#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/launch/launcher.h"
#include "platform/machine.h"

namespace {

using platform::Machine;

// Rows count from 1, as gotoXY() takes them. soundRow also carries the message when graphics
// cannot start.
constexpr int titleRow = 1, keyRow = 4, typedRow = 5, pointerRow = 7, buttonRow = 8, lineRow = 10,
              answerRow = 11, soundRow = 13, helpRow = 25;
constexpr int lightGrey = 7, yellow = 14, white = 15, blue = 1;
constexpr int beepHz = 440, beepMs = 200;

// Shared by the key loop and the mouse handler. The last... fields hold the newest news and the
// shown... fields what is on the screen; comparing them lets showPointer() write only rows that
// changed.
struct DemoState {
    std::string typed;             // the printable keys so far (CP437)
    std::string lastKey;           // what the key row says
    std::string lastButtonEvent;   // set by the mouse handler
    std::string shownButtonEvent;  // what the button row shows
    // These start values are no real position, and writePointerRow() replaces them at the first
    // draw when there is a mouse.
    platform::MouseDriver::Status shownPointer{0xFFFF, -1, -1};
};

// Takes UTF-8 and converts it, so text already in CP437 must not be passed in. The background is
// set to black before the rest of the row is cleared, which wipes the tail of a longer earlier
// text. Callers go on writing or reading right after the label.
void writeRow(Machine& pc, int row, const std::string& utf8, int colour = lightGrey) {
    platform::TextConsole& console = pc.console();
    console.textColor(colour);
    console.textBackground(0);
    console.gotoXY(1, row);
    console.write(platform::toCp437(utf8));
    console.clearToEndOfLine();
}

// Character 0 marks an extended key, known only by its scan code. Codes below 32 are given as a
// number alone; from 32 up the character is added through Unicode, because the result must be
// UTF-8 for writeRow(). The A key gives "Key: character 65 'A', scan code 30".
std::string describeKey(platform::Key key) {
    if (key.character == 0) return "Key: extended, scan code " + std::to_string(key.scanCode);
    std::string text = "Key: character " + std::to_string(key.character);
    if (key.character >= 32) {
        text += " '";
        platform::appendUtf8(text, platform::unicodeOfCp437(key.character));
        text += "'";
    }
    return text + ", scan code " + std::to_string(key.scanCode);
}

// Stores the status together with drawing it, so the comparison in showPointer() stays true to the
// screen.
void writePointerRow(Machine& pc, DemoState& state, platform::MouseDriver::Status status) {
    state.shownPointer = status;
    writeRow(pc, pointerRow,
             "Pointer: x " + std::to_string(status.x) + ", y " + std::to_string(status.y) +
                 ", buttons " + std::to_string(status.buttons));
}

// Runs on every turn of the key loop. The handler only stores its text; the button row is drawn
// here, outside the callback.
void showPointer(Machine& pc, DemoState& state) {
    if (!pc.mouse().installed()) return;
    pc.poll(platform::PollKind::pointer);
    platform::MouseDriver::Status status = pc.mouse().status();
    if (status.x != state.shownPointer.x || status.y != state.shownPointer.y ||
        status.buttons != state.shownPointer.buttons)
        writePointerRow(pc, state, status);
    if (state.lastButtonEvent != state.shownButtonEvent) {
        state.shownButtonEvent = state.lastButtonEvent;
        writeRow(pc, buttonRow, "Button: " + state.shownButtonEvent);
    }
}

// Rebuilds the screen from `state`, which is why it serves both at the start and after graphics.
// The line, answer and sound rows are not kept in the state, so they come back empty.
void drawTextScreen(Machine& pc, DemoState& state) {
    platform::TextConsole& console = pc.console();
    console.textBackground(0);
    console.clearScreen();
    console.textColor(yellow);
    console.textBackground(blue);
    console.gotoXY(1, titleRow);
    std::string title = "═══ Platform demo ═══";
    // Converted before it is padded: CP437 has one byte a character, so resize() counts columns,
    // whereas ═ alone takes three bytes in UTF-8.
    std::string line = platform::toCp437(title);
    line.resize(platform::TextConsole::columns - 1, ' ');  // the last cell would scroll
    console.write(line);
    writeRow(pc, keyRow, state.lastKey.empty() ? "Key: none yet" : state.lastKey);
    writeRow(pc, typedRow, "Typed: ", white);
    // Written directly and not through writeRow(), since `typed` is CP437 already.
    console.write(state.typed);
    writeRow(pc, helpRow, "L: read a line   G: graphics   B: beep   Esc: quit");
    if (!pc.mouse().installed()) {
        writeRow(pc, pointerRow, "Pointer: no mouse driver");
        return;
    }
    writePointerRow(pc, state, pc.mouse().status());
    // Marks the event as shown, or showPointer() would write the same row again.
    state.shownButtonEvent = state.lastButtonEvent;
    writeRow(pc, buttonRow,
             "Button: " + (state.lastButtonEvent.empty() ? "none yet" : state.lastButtonEvent));
}

// Takes at most 40 characters. The line comes back in CP437 and is turned into UTF-8 only because
// writeRow() converts the other way. The pointer rows stand still until it returns.
void readALine(Machine& pc) {
    writeRow(pc, lineRow, "Line: ", white);
    std::string line = pc.readLine(40);
    writeRow(pc, answerRow, "You wrote: " + platform::toUtf8(line));
}

// Holds up the key loop for the 200 ms of the tone; the row is written once the tone is off.
void beep(Machine& pc) {
    pc.sound(beepHz);
    pc.pauseMs(beepMs);
    pc.noSound();
    writeRow(pc, soundRow,
             "Beep: " + std::to_string(beepHz) + " Hz for " + std::to_string(beepMs) + " ms");
}

// Colour bars, a frame with diagonals and two lines of text; any key goes back to text.
void showGraphics(Machine& pc, DemoState& state) {
    platform::Graphics& graphics = pc.graphics();
    // `detect` leaves the choice of driver and mode to init().
    int driver = platform::driver::detect, mode = 0;
    graphics.init(driver, mode, "");
    if (int error = graphics.result(); error != platform::graphicsError::ok) {
        // The text screen is still in use here, so the reason goes on a text row and there is
        // nothing to close.
        writeRow(pc, soundRow, "Graphics: " + std::string(platform::Graphics::errorMessage(error)));
        return;
    }
    int maxX = graphics.maxX(), maxY = graphics.maxY();
    for (int colour = 1; colour <= 15; ++colour) {
        // Bars are 30 wide in steps of 40: colour 1 starts at x 20 and colour 15 at 580, ending at
        // 610.
        int left = 20 + (colour - 1) * 40;
        graphics.setFillStyle(platform::FillStyle::solid, colour);
        graphics.bar(left, 60, left + 30, 160);
    }
    graphics.setColour(white);
    graphics.rectangle(10, 10, maxX - 10, maxY - 10);
    graphics.setLineStyle(platform::LineStyle::dashed, platform::normalWidth);
    graphics.line(10, 180, maxX - 10, maxY - 10);
    graphics.line(maxX - 10, 180, 10, maxY - 10);
    graphics.setColour(yellow);
    graphics.outTextXY(20, 20, "Graphics: press any key");
    graphics.setTextStyle(platform::Font::small, platform::TextDirection::horizontal, 5);
    graphics.outTextXY(20, 200, platform::toCp437("Äiti ja isä"));
    // An extended key arrives as 0 followed by its scan code. Without the second read that code
    // would be left for the key loop, which would take it for another key.
    if (pc.readKey() == 0) pc.readKey();
    // Graphics must be closed before the text screen is drawn anew.
    graphics.close();
    drawTextScreen(pc, state);
}

void demo() {
    Machine& pc = platform::machine();
    DemoState state;
    // The handler and the visible pointer are set up only when reset() finds a driver; the key
    // loop works without one.
    if (pc.mouse().reset().present) {
        // The mask 0x7E is bits 1 to 6, just the button events tested below. Bit 0, movement, is
        // left out because showPointer() reads the position itself.
        pc.mouse().setHandler(
            0x7E, [&state](std::uint16_t conditions, std::uint16_t, int x, int y) {
                // Indexed by the event's bit less one: 2 << 0 is "left pressed" and 2 << 5, or 64,
                // is "middle released". When one call carries several events, the highest bit's
                // text is the one kept.
                static constexpr const char* names[] = {"left pressed",   "left released",
                                                        "right pressed",  "right released",
                                                        "middle pressed", "middle released"};
                for (int bit = 0; bit < 6; ++bit)
                    if (conditions & (2 << bit))
                        state.lastButtonEvent = std::string(names[bit]) + " at " +
                                                std::to_string(x) + ", " + std::to_string(y);
            });
        pc.mouse().show();
    }
    drawTextScreen(pc, state);
    for (;;) {
        showPointer(pc, state);
        std::optional<platform::Key> key = pc.peekKey();
        // With no key waiting, the loop goes back to look at the pointer.
        if (!key) continue;
        pc.consumeHeadKey();
        state.lastKey = describeKey(*key);
        writeRow(pc, keyRow, state.lastKey);
        if (key->character == platform::keys::escape) return;
        // Sixty characters after the seven of "Typed: " fill 67 columns at most. Command letters
        // are printable too, so an L is added to the row before it reads a line.
        if (key->character >= 32 && state.typed.size() < 60) {
            state.typed += static_cast<char>(key->character);
            writeRow(pc, typedRow, "Typed: ", white);
            pc.console().write(state.typed);
        }
        switch (key->character) {
            case 'L':
            case 'l':
                readALine(pc);
                break;
            case 'G':
            case 'g':
                showGraphics(pc, state);
                break;
            case 'B':
            case 'b':
                beep(pc);
                break;
            default:
                break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return platform::runProgram(argc, argv, {"platform_demo", "A tour of the emulated PC", "1", {}},
                                demo);
}
