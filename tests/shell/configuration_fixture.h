#pragma once
// A sandbox for the shell's settings and configuration tests: a fresh current directory, the
// machine and the program state as at a start, and scripted keys and clicks delivered the way
// a person gives them, one at a time after the program has taken the previous one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/settings.h"
#include "support/fresh_start.h"
#include "support/input_script.h"

namespace shell::testing {

using Bytes = std::vector<std::uint8_t>;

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

// The same with the language as the settings file numbers it.
inline Bytes record(int speedUp, int sound, int five, int nine, core::Language language,
                    int reserved = 0) {
    return record(speedUp, sound, five, nine, static_cast<int>(language), reserved);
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
        platform::machine().setFrontEnd(&input);
        testsupport::freshStart(core::Program::kantelvo);
    }
    void TearDown() override {
        platform::machine().setFrontEnd(nullptr);
        std::filesystem::current_path(previousDirectory_);
        std::filesystem::remove_all(directory_);
    }

    // A left click on a text cell, 1-based, in the driver's coordinates of that cell. The text
    // screen as it stood just before is kept: screens redrawn on leaving are otherwise lost.
    void click(int column, int row) {
        input.look([this] { screensAtClicks_.push_back(platform::screen()); })
            .click(8 * (column - 1), 8 * (row - 1));
    }
    const platform::TextConsole& screenAtClick(std::size_t index) const {
        return screensAtClicks_.at(index);
    }
    std::size_t clicksGiven() const { return screensAtClicks_.size(); }

    testsupport::InputScript input;

  private:
    std::filesystem::path previousDirectory_;
    std::filesystem::path directory_;
    std::vector<platform::TextConsole> screensAtClicks_;
};

}  // namespace shell::testing
