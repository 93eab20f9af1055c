#pragma once
// A script of input events and checks for a scripted run: one command a line, parsed into a
// flat list in which every command stands for one event (a key, a pointer action, a wait) or
// one check (an expectation or a dump). `key Down x3` and `type "abc"` become three events
// each; all of them keep the line they came from, for messages.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/video.h"

namespace platform {

enum class CommandKind {
    // events: delivered one at a time
    key,
    move,
    click,  // press and release of `button`, after a move when a position is given
    press,
    release,
    wait,
    // checks: judged at the poll that delivers the next event or ends the run
    expectText,
    expectContains,
    expectAttr,
    expectPixel,
    expectMode,
    dumpText,
    dumpPng,
    dumpTones,
    // a setting of the player from this line on
    patience,
};

struct PointerPosition {
    int x = 0, y = 0;
};

struct ScriptCommand {
    CommandKind kind = CommandKind::key;
    int line = 0;
    std::string source;  // the line as written, without its comment

    Key key{};                                // key
    MouseButton button = MouseButton::left;   // click, press, release
    std::optional<PointerPosition> position;  // move; click, press, release when given; pixel
    std::uint64_t waitMs = 0;                 // wait; patience: how long an event may wait
    int column = 0, row = 0;                  // expect-text, expect-attr (1-based)
    std::string text;                         // expect-text, expect-contains (CP437)
    int value = 0;                            // expect-attr: attribute; expect-pixel: colour
    DisplayKind display = DisplayKind::text;  // expect-mode
    std::string path;                         // dump-* (as written)

    bool isEvent() const { return kind <= CommandKind::wait; }
    bool isPointerEvent() const {
        return kind >= CommandKind::move && kind <= CommandKind::release;
    }
    bool isExpectation() const {
        return kind >= CommandKind::expectText && kind <= CommandKind::expectMode;
    }
    bool isDump() const { return kind >= CommandKind::dumpText && kind <= CommandKind::dumpTones; }
};

struct Script {
    std::string fileName;  // as given, for messages
    std::vector<ScriptCommand> commands;
};

struct ParsedScript {
    std::optional<Script> script;  // nothing when a line was wrong
    std::string error;             // "FILE:LINE: what was wrong", one line each
};

// The most repetitions `key NAME xN` accepts: more is a typing mistake, not a test.
constexpr int maximumKeyRepeat = 10000;

ParsedScript parseScript(std::string_view text, const std::string& fileName);
ParsedScript parseScriptFile(const std::string& path);

}  // namespace platform
