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
            if (key->character == 0) pending = key->scanCode;
            return key->character;
        }
        poll(PollKind::key);
    }
}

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

std::string Machine::readLine(int maxLength) {
    std::string line;
    TextConsole& screen = console();
    for (;;) {
        std::uint8_t character = readKey();
        if (character == 0) {
            readKey();  // an extended key has no place in a line
        } else if (character == keys::enter) {
            screen.writeLine();
            return line;
        } else if (character == keys::backspace) {
            if (!line.empty()) {
                line.pop_back();
                screen.write("\x08 \x08");
            }
        } else if (character >= 32 && static_cast<int>(line.size()) < maxLength) {
            line += static_cast<char>(character);
            screen.writeChar(character);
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
        std::function<void()> step = std::move(steps.back());
        steps.pop_back();
        step();
    }
}

}  // namespace platform
