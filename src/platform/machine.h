#pragma once
// The emulated PC: every piece of platform state in one object, and the console services the
// programs call (key tests and reads, line input, pauses, the speaker). Every wait goes through
// the front end, which delivers input and presents the screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// What was wrong with a tree file named on the command line.
enum class StartFileProblem { none, missing, notATreeFile, unreadable };

// The tree file named on the command line, to be opened as the program starts: its name in the
// directory the program works in (CP437), or why it cannot be.
struct StartFile {
    std::string dosName;
    StartFileProblem problem = StartFileProblem::none;
};

class Machine {
  public:
    Machine();

    Video& video() { return parts_->video; }
    TextConsole& console() { return parts_->video.text(); }
    KeyboardBuffer& keyboard() { return parts_->keyboard; }
    MouseDriver& mouse() { return parts_->mouse; }
    Graphics& graphics() { return parts_->graphics; }
    Speaker& speaker() { return parts_->speaker; }
    PrinterPort& printer() { return parts_->printer; }
    Clock& clock() { return parts_->clock; }
    NodeHeap& heap() { return parts_->heap; }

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
    // The console's line input: echoes what is typed at the cursor (on a graphics screen at the
    // BIOS cursor, in the console's text colour), Backspace takes back the last character, Enter
    // ends the line (the cursor goes to the next line). At most maxLength characters are kept;
    // further typing is not echoed.
    std::string readLine(int maxLength = 127);

    void sound(int frequencyHz);
    void noSound();

    // Ends the program with an exit code (unwinds to main()).
    [[noreturn]] void endProgram(int exitCode);

    // Adds a step to run when the program ends, however it ends; the newest step runs first.
    void atProgramExit(std::function<void()> step) { parts_->exitSteps.push_back(std::move(step)); }
    // Runs the steps and forgets them (the launcher, once the program has ended).
    void runExitSteps();

    // The window was asked to close; the program answers it as its QUIT command does.
    void requestQuit() { parts_->quitRequested = true; }
    bool takeQuitRequest() {
        bool requested = parts_->quitRequested;
        parts_->quitRequested = false;
        return requested;
    }

    void setStartFile(StartFile file) { parts_->startFile = std::move(file); }
    // The demo data to offer to copy into the folder the program works in, which was just made.
    void setDemoOffer(std::string directory) { parts_->demoOffer = std::move(directory); }
    const std::string& demoOffer() const { return parts_->demoOffer; }
    const std::optional<StartFile>& startFile() const { return parts_->startFile; }

    // Back to the state of a new machine, for tests: every part is made anew, and the front
    // end stays. References to the old parts are no longer valid.
    void reset();

  private:
    void echo(std::string_view cp437);

    // Everything a new machine starts with, replaced whole by reset(). The graphics library
    // draws into the video of its own parts, so the parts never move.
    struct Parts {
        Video video;
        KeyboardBuffer keyboard;
        MouseDriver mouse;
        Graphics graphics{video};
        Speaker speaker;
        PrinterPort printer;
        Clock clock;
        NodeHeap heap;
        std::uint8_t pendingScanCode = 0;  // the second half of an extended key read by readKey
        bool quitRequested = false;
        std::optional<StartFile> startFile;
        std::string demoOffer;
        std::vector<std::function<void()>> exitSteps;
    };

    std::unique_ptr<Parts> parts_ = std::make_unique<Parts>();
    FrontEnd* frontEnd_ = nullptr;
};

// The one machine of the process.
Machine& machine();
// Its text screen, which most screens of the programs write to.
inline TextConsole& screen() {
    return machine().console();
}

}  // namespace platform
