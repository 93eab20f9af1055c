#pragma once
// The emulated PC: every piece of platform state in one object, and the console services the
// programs call (key tests and reads, line input, pauses, the speaker). Every wait goes through
// the front end, which delivers input and presents the screen.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/front_end.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/node_heap.h"
#include "platform/printer.h"
#include "platform/speaker.h"
#include "platform/text_console.h"
#include "platform/video.h"

namespace platform {

class Machine {
  public:
    Machine();

    Video& video() { return video_; }
    TextConsole& console() { return video_.text(); }
    KeyboardBuffer& keyboard() { return keyboard_; }
    MouseDriver& mouse() { return mouse_; }
    Graphics& graphics() { return graphics_; }
    Speaker& speaker() { return speaker_; }
    PrinterPort& printer() { return printer_; }
    Clock& clock() { return clock_; }
    NodeHeap& heap() { return heap_; }

    void setFrontEnd(FrontEnd* frontEnd) { frontEnd_ = frontEnd; }

    // A poll of the given kind: the front end may deliver input and present the screen.
    void poll(PollKind kind);
    void pauseMs(std::uint64_t ms);

    // The console's keyboard: an extended key reads as 0 and then its scan code.
    bool keyPressed();
    std::uint8_t readKey();
    // The key at the head of the BIOS buffer, without taking it.
    std::optional<Key> peekKey();
    void consumeHeadKey();
    void discardKeys();
    // The console's line input: echoes what is typed at the cursor, Backspace takes back the
    // last character, Enter ends the line (the cursor goes to the next line). At most
    // maxLength characters are kept; further typing is not echoed.
    std::string readLine(int maxLength = 127);

    void sound(int frequencyHz);
    void noSound();

    // Ends the program with an exit code (unwinds to main()).
    [[noreturn]] void endProgram(int exitCode);

    // The window was asked to close; the program answers it as its QUIT command does.
    void requestQuit() { quitRequested_ = true; }
    bool takeQuitRequest() {
        bool requested = quitRequested_;
        quitRequested_ = false;
        return requested;
    }

    // Back to the state of a new machine, for tests.
    void reset();

  private:
    Video video_;
    KeyboardBuffer keyboard_;
    MouseDriver mouse_;
    Graphics graphics_{video_};
    Speaker speaker_;
    PrinterPort printer_;
    Clock clock_;
    NodeHeap heap_;
    FrontEnd* frontEnd_ = nullptr;
    std::uint8_t pendingScanCode_ = 0;
    bool quitRequested_ = false;
};

// The one machine of the process.
Machine& machine();
// Its text screen, which most screens of the programs write to.
inline TextConsole& screen() {
    return machine().console();
}

}  // namespace platform
