#pragma once
// A sandbox for the shell's settings and configuration tests: a fresh current directory, the
// machine and the program state as at a start, and scripted keys and clicks delivered the way
// a person gives them, one at a time after the program has taken the previous one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "platform/front_end.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/mouse.h"
#include "shell/program_hooks.h"
#include "shell/settings.h"

namespace shell::testing {

using Bytes = std::vector<std::uint8_t>;

// The program waited for input that the test never gave.
struct InputExhausted {};

class ScriptedInput : public platform::FrontEnd {
  public:
    // One key per character; '\r' is Enter.
    void type(std::string_view keys) {
        for (char character : keys) {
            auto code = static_cast<std::uint8_t>(character);
            keys_.push_back({code, code == '\r' ? platform::scan::enter : std::uint8_t{0x10}});
        }
    }
    // A left click on a text cell, 1-based, in the driver's coordinates of that cell.
    void click(int column, int row) { clicks_.push_back({8 * (column - 1), 8 * (row - 1)}); }

    // The text screen as it stood when each click was given: screens redrawn on leaving
    // are otherwise lost.
    const std::vector<platform::TextConsole>& screensAtClicks() const { return screens_; }
    // The text screen at each pause, where messages are held for the user.
    const std::vector<platform::TextConsole>& screensAtPauses() const { return pauseScreens_; }

    void poll(platform::Machine& machine, platform::PollKind kind) override {
        machine.clock().advanceBy(1);
        if (kind == platform::PollKind::key && machine.keyboard().empty() && !keys_.empty()) {
            machine.keyboard().push(keys_.front());
            keys_.pop_front();
            idlePolls_ = 0;
            return;
        }
        // A click is read by three pointer queries (the release, then x and y); the next one
        // comes only after them, so it cannot move the pointer under a click being read.
        if (kind == platform::PollKind::pointer && ++pointerPollsSinceClick_ > 3 &&
            !clicks_.empty()) {
            auto [x, y] = clicks_.front();
            clicks_.pop_front();
            screens_.push_back(machine.console());
            machine.mouse().userMove(x, y);
            machine.mouse().userPress(platform::MouseButton::left);
            machine.mouse().userRelease(platform::MouseButton::left);
            pointerPollsSinceClick_ = 0;
            idlePolls_ = 0;
            return;
        }
        if (++idlePolls_ > 100000) throw InputExhausted{};
    }
    void pause(platform::Machine& machine, std::uint64_t ms) override {
        pauseScreens_.push_back(machine.console());
        machine.clock().advanceBy(ms);
    }

    bool allTaken() const { return keys_.empty() && clicks_.empty(); }

  private:
    struct Point {
        int x, y;
    };
    std::deque<platform::Key> keys_;
    std::deque<Point> clicks_;
    std::vector<platform::TextConsole> screens_;
    std::vector<platform::TextConsole> pauseScreens_;
    int pointerPollsSinceClick_ = 1000;
    int idlePolls_ = 0;
};

inline Bytes fileBytes(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream file(name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A record's bytes: speedUp, soundEffects, reserved, backgroundFive, backgroundNine, language.
inline Bytes record(int speedUp, int sound, int five, int nine, int language, int reserved = 0) {
    auto low = [](int value) { return static_cast<std::uint8_t>(value & 0xFF); };
    auto high = [](int value) { return static_cast<std::uint8_t>((value >> 8) & 0xFF); };
    return {low(speedUp), low(sound), low(reserved), low(five),     high(five),
            low(nine),    high(nine), low(language), high(language)};
}

inline Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// CP437 text of the screen from a column, as long as the expected text.
inline std::string textAt(const platform::TextConsole& screen, int column, int row,
                          std::size_t length) {
    return screen.rowText(row).substr(static_cast<std::size_t>(column - 1), length);
}

class ShellSandbox : public ::testing::Test {
  protected:
    void SetUp() override {
        previousDirectory_ = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "shell-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        std::filesystem::current_path(directory_);
        start(core::Program::kantelvo);
    }
    void TearDown() override {
        platform::machine().setFrontEnd(nullptr);
        std::filesystem::current_path(previousDirectory_);
        std::filesystem::remove_all(directory_);
    }

    // The machine, the state and the mouse as a program of that kind finds them at start-up.
    void start(core::Program program) {
        core::resetState(program);
        hooks() = ProgramHooks{};
        settingsRecord() = SettingsRecord{};
        platform::machine().reset();
        platform::machine().setFrontEnd(&input);
        mouseInit();
    }

    ScriptedInput input;

  private:
    std::filesystem::path previousDirectory_;
    std::filesystem::path directory_;
};

}  // namespace shell::testing
