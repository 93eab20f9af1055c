/*
 * Builds the console services on the machine's parts. Waiting goes through poll and pauseMs, which
 * hand over to the front end when one is attached; readKey polls until a key arrives, and readLine
 * is built on readKey and echo. An extended key leaves the keyboard buffer whole but is read in
 * two halves, so its scan code waits in pendingScanCode, which keyPressed, readKey and discardKeys
 * all have to respect.
 */
#include "platform/machine.h"

namespace platform {

Machine::Machine() = default;

Machine& machine() {
    static Machine instance;
    return instance;
}

void Machine::reset() {
    parts_ = std::make_unique<Parts>();
}

void Machine::poll(PollKind kind) {
    if (frontEnd_) {
        frontEnd_->poll(*this, kind);
    } else {
        // Time still moves without a front end, so a loop that polls until the clock reaches some
        // value can end.
        clock().advanceBy(1);
    }
}

void Machine::pauseMs(std::uint64_t ms) {
    if (frontEnd_) {
        frontEnd_->pause(*this, ms);
    } else {
        clock().advanceBy(ms);
    }
}

bool Machine::keyPressed() {
    poll(PollKind::key);
    return parts_->pendingScanCode != 0 || !keyboard().empty();
}

std::uint8_t Machine::readKey() {
    for (;;) {
        std::uint8_t& pending = parts_->pendingScanCode;
        if (pending != 0) {
            std::uint8_t scanCode = pending;
            pending = 0;
            return scanCode;
        }
        if (auto key = keyboard().pop()) {
            // The Up key returns 0 now and 72 on the next call, which does not poll.
            if (key->character == 0) pending = key->scanCode;
            return key->character;
        }
        poll(PollKind::key);
    }
}

// Looks at the buffer alone: a scan code left pending by readKey does not show here.
std::optional<Key> Machine::peekKey() {
    poll(PollKind::key);
    return keyboard().peekHead();
}

void Machine::consumeHeadKey() {
    keyboard().consumeHead();
}

void Machine::discardKeys() {
    keyboard().discardAll();
    parts_->pendingScanCode = 0;
}

void Machine::echo(std::string_view cp437) {
    TextConsole& screen = console();
    if (video().display() == DisplayKind::text) {
        screen.write(cp437);
        return;
    }
    // On a graphics screen the console's output goes through the BIOS teletype, in the text
    // colour.
    for (char character : cp437)
        video().teletype(static_cast<std::uint8_t>(character), screen.textAttribute() & 15);
}

std::string Machine::readLine(int maxLength) {
    std::string line;
    for (;;) {
        std::uint8_t character = readKey();
        if (character == 0) {
            readKey();  // an extended key has no place in a line
        } else if (character == keys::enter) {
            echo("\r\n");
            return line;
        } else if (character == keys::backspace) {
            if (!line.empty()) {
                line.pop_back();
                // Steps back, overwrites the character with a blank and steps back again.
                echo("\x08 \x08");
            }
        } else if (character >= 32 && static_cast<int>(line.size()) < maxLength) {
            line += static_cast<char>(character);
            echo(std::string(1, static_cast<char>(character)));
        }
    }
}

void Machine::sound(int frequencyHz) {
    speaker().toneOn(frequencyHz, clock().nowMs());
}

void Machine::noSound() {
    speaker().toneOff(clock().nowMs());
}

void Machine::endProgram(int exitCode) {
    throw RunEnded{exitCode};
}

void Machine::runExitSteps() {
    std::vector<std::function<void()>>& steps = parts_->exitSteps;
    while (!steps.empty()) {
        // Each step leaves the list before it runs, so a step that throws is not run again by a
        // later call, and a step may add new ones.
        std::function<void()> step = std::move(steps.back());
        steps.pop_back();
        step();
    }
}

}  // namespace platform
