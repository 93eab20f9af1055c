#include "platform/machine.h"

namespace platform {

Machine::Machine() = default;

Machine& machine() {
    static Machine instance;
    return instance;
}

void Machine::reset() {
    FrontEnd* frontEnd = frontEnd_;
    this->~Machine();
    new (this) Machine();
    frontEnd_ = frontEnd;
}

void Machine::poll(PollKind kind) {
    if (frontEnd_) {
        frontEnd_->poll(*this, kind);
    } else {
        clock_.advanceBy(1);
    }
}

void Machine::pauseMs(std::uint64_t ms) {
    if (frontEnd_) {
        frontEnd_->pause(*this, ms);
    } else {
        clock_.advanceBy(ms);
    }
}

bool Machine::keyPressed() {
    poll(PollKind::key);
    return pendingScanCode_ != 0 || !keyboard_.empty();
}

std::uint8_t Machine::readKey() {
    for (;;) {
        if (pendingScanCode_ != 0) {
            std::uint8_t scanCode = pendingScanCode_;
            pendingScanCode_ = 0;
            return scanCode;
        }
        if (auto key = keyboard_.pop()) {
            if (key->character == 0) pendingScanCode_ = key->scanCode;
            return key->character;
        }
        poll(PollKind::key);
    }
}

std::optional<Key> Machine::peekKey() {
    poll(PollKind::key);
    return keyboard_.peekHead();
}

void Machine::consumeHeadKey() {
    keyboard_.consumeHead();
}

void Machine::discardKeys() {
    keyboard_.discardAll();
    pendingScanCode_ = 0;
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
    speaker_.toneOn(frequencyHz, clock_.nowMs());
}

void Machine::noSound() {
    speaker_.toneOff(clock_.nowMs());
}

void Machine::endProgram(int exitCode) {
    throw RunEnded{exitCode};
}

}  // namespace platform
