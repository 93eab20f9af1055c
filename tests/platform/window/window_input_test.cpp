/*
 * Feeds hand-made SDL events to the window's input handler and checks what arrives in the emulated
 * keyboard buffer, quit request and mouse driver. Events go straight to the handler instead of
 * through SDL's queue, so their order is exactly the one listed. The handler remembers keys
 * between events, which is why the order of key-down, text and key-up matters. Mouse positions
 * also depend on the picture last shown by the presenter.
 */
#include "platform/sdl/window_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// A window on SDL's offscreen driver: no display needed, but the real event handling.
class WindowInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The hints have to be set before the window opens, because SDL reads them when it starts
        // video and creates the renderer.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        std::string error;
        presenter = WindowPresenter::open("test", 1, error);
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null presenter.
        ASSERT_TRUE(presenter) << error;
    }

    void feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) input.handle(event, machine, *presenter);
    }

    // Reading empties the buffer, so a caller sees just the keys that arrived since its last call.
    std::vector<std::pair<int, int>> keysInBuffer() {
        std::vector<std::pair<int, int>> keys;
        while (auto key = machine.keyboard().pop())
            keys.emplace_back(key->character, key->scanCode);
        return keys;
    }

    Machine machine;
    WindowInput input;
    std::unique_ptr<WindowPresenter> presenter;
};

SDL_Event keyEvent(Uint32 type, SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers) {
    SDL_Event event{};
    // SDL_Event is a union whose members all begin with the type, so setting it here also sets it
    // for the key view.
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = keycode;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event down(SDL_Keycode keycode, SDL_Scancode scancode, Uint16 modifiers = KMOD_NONE) {
    return keyEvent(SDL_KEYDOWN, keycode, scancode, modifiers);
}

SDL_Event up(SDL_Keycode keycode, SDL_Scancode scancode) {
    return keyEvent(SDL_KEYUP, keycode, scancode, KMOD_NONE);
}

SDL_Event text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // At most size - 1 bytes are copied into a zeroed event, so the text stays terminated even
    // when it is cut.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = 0) {
    SDL_Event event{};
    event.type = type;
    // Motion and button events lay out their coordinates differently in the union, so the type
    // decides which member is filled. The button argument is not used for motion.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

struct TypingCase {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<std::pair<int, int>> expected;  // (character, scan code) in the buffer
};

TEST_F(WindowInputTest, EveryKeyReachesTheBufferOnce) {
    // A typed key comes as two events but must give one entry: the key-down supplies scan code 30,
    // the text supplies the character A. Characters are code page numbers, so ä is 132 and é is
    // 130. Keys without a character carry 0, as Up does with {0, 72}. Text that belongs to no held
    // key has scan code 0 instead, and an empty list means that nothing may arrive.
    const TypingCase cases[] = {
        {"a letter: its key-down names the key, its text the character",
         {down(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT), text("A"), up(SDLK_a, SDL_SCANCODE_A)},
         {{'A', 30}}},
        {"ä on a Finnish keyboard, right of ö",
         {down(SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE), text("ä")},
         {{132, 40}}},
        {"Space", {down(SDLK_SPACE, SDL_SCANCODE_SPACE), text(" ")}, {{32, 57}}},
        {"Enter, whatever text comes with it",
         {down(SDLK_RETURN, SDL_SCANCODE_RETURN), text("\r")},
         {{13, 28}}},
        {"keypad 8 read as Up while SDL still thinks Num Lock is off; its text is the same key",
         {down(SDLK_KP_8, SDL_SCANCODE_KP_8), text("8"), up(SDLK_KP_8, SDL_SCANCODE_KP_8)},
         {{0, 72}}},
        {"keypad 8 with Num Lock",
         {down(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM), text("8")},
         {{'8', 72}}},
        {"Ctrl+C", {down(SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL)}, {{3, 46}}},
        {"text of an input method after a released key is new text",
         {down(SDLK_RETURN, SDL_SCANCODE_RETURN), up(SDLK_RETURN, SDL_SCANCODE_RETURN), text("é")},
         {{13, 28}, {130, 0}}},
        {"a character the code page lacks", {down(SDLK_e, SDL_SCANCODE_E), text("€")}, {}},
        {"Alt+Enter belongs to the window",
         {down(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT), text("\r")},
         {}},
    };
    for (const TypingCase& test : cases) {
        feed(test.events);
        EXPECT_EQ(keysInBuffer(), test.expected) << test.what;
        // Each case starts as if its keys were the first: leave no key held down.
        feed({up(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN)});
    }
}

TEST_F(WindowInputTest, AFullBufferDropsFurtherKeys) {
    // Each round is a complete stroke worth one entry, so 20 are offered and the size must stop at
    // the capacity.
    for (int i = 0; i < 20; ++i)
        feed({down(SDLK_x, SDL_SCANCODE_X), text("x"), up(SDLK_x, SDL_SCANCODE_X)});
    EXPECT_EQ(machine.keyboard().size(), KeyboardBuffer::capacity);
}

TEST_F(WindowInputTest, ClosingTheWindowAsksTheProgramToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    feed({quit});
    EXPECT_TRUE(machine.takeQuitRequest());

    SDL_Event close{};
    // SDL_WINDOWEVENT covers many changes to a window; the inner event field is what marks this
    // one as a close.
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    feed({close});
    EXPECT_TRUE(machine.takeQuitRequest());
}

TEST_F(WindowInputTest, PointerPositionsGoThroughThePlacementOfTheShownScreen) {
    MouseDriver& driver = machine.mouse();
    driver.reset();  // text screen: 640 x 200, starting in the middle
    feed({mouse(SDL_MOUSEMOTION, 10, 10)});
    EXPECT_EQ(driver.status().x, 320) << "before any picture there is no place to map to";

    // 25-row text at scale 1: its 400 lines fill the window's 480.
    presenter->show(RgbImage{640, 400, std::vector<std::uint8_t>(640 * 400 * 3)}, {0, 0, 640, 400});
    // The window is 640 x 480 and the driver's text screen 640 x 200, so y shrinks from 240 to 240
    // * 200 / 480 = 100 while x stays. The press below at y 24 becomes 10 in the same way.
    feed({mouse(SDL_MOUSEMOTION, 320, 240)});
    EXPECT_EQ(driver.status().x, 320);
    EXPECT_EQ(driver.status().y, 100);
    feed({mouse(SDL_MOUSEBUTTONDOWN, 8, 24, SDL_BUTTON_LEFT)});
    EXPECT_EQ(driver.status().buttons, 1);
    EXPECT_EQ(driver.status().x, 8) << "a press moves the pointer to where it happened";
    EXPECT_EQ(driver.status().y, 10) << "24 lines down the window is row 2 of the text";
    // The left button is released before the right one goes down. The buttons are bits, left 1 and
    // right 2, so with both held the status would be 3.
    feed({mouse(SDL_MOUSEBUTTONUP, 8, 24, SDL_BUTTON_LEFT),
          mouse(SDL_MOUSEBUTTONDOWN, 8, 24, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(driver.status().buttons, 2);

    // 320 x 200 graphics: doubled both ways, and the driver counts x to 639.
    machine.video().setBiosMode(4);
    // The driver keeps its own screen size, and this test sets it separately from the video mode.
    // The picture is 320 wide but the driver's range is 640, so window x 639 must come out as 639
    // and not 319; y 479 * 200 / 480 rounds down to 199.
    driver.setScreenSize(640, 200);
    driver.reset();
    presenter->show(RgbImage{320, 200, std::vector<std::uint8_t>(320 * 200 * 3)}, {0, 0, 320, 200});
    feed({mouse(SDL_MOUSEMOTION, 639, 479)});
    EXPECT_EQ(driver.status().x, 639);
    EXPECT_EQ(driver.status().y, 199);
}

}  // namespace
}  // namespace platform
