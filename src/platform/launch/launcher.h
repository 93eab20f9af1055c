#pragma once
// Starting a program on the emulated PC: the command line shared by both programs, the
// machine's configuration, and the one place that picks the front end (window or headless).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProgramInfo {
    std::string name;     // "kantelvo"
    std::string title;    // one line for --help
    std::string version;  // for --version
};

struct Options {
    bool headless = false;
    std::optional<std::string> scriptPath;
    std::uint64_t heapSizeBytes = 409600;
    std::optional<std::string> printerSink;  // none given: the default sink
    bool noMouse = false;
    std::optional<std::string> adapter;  // "VGA", "CGA", ...
    bool mute = false;
    int scale = 0;  // 0: the largest that fits the display
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    std::optional<Options> options;  // nothing when the command line is wrong
    std::string error;               // what was wrong
};

ParsedOptions parseOptions(const std::vector<std::string>& arguments);
std::string usageText(const ProgramInfo& info);
// "VGA", "CGA", "MCGA", "EGA", "EGA64", "EGAMONO", "HERC", "ATT", "PC3270" (any case).
std::optional<int> adapterDriver(const std::string& name);
// "409600", "400k", "2M".
std::optional<std::uint64_t> parseByteCount(const std::string& text);

// Parses the command line, configures the machine, brings up the front end, runs the
// program body and returns the exit status. Bad options: a message and status 2.
int runProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void()>& body);

}  // namespace platform
