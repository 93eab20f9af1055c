#pragma once
// Starting a program on the emulated PC: the command line shared by both programs, the
// machine's configuration, and the one place that picks the front end (window or headless).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/node_heap.h"

namespace platform {

// A conversion of a program's files, run from the command line in place of the program: it
// reads and writes files only, before any window or script, and its status ends the run.
struct Conversion {
    std::string option;     // "--export-gedcom", the first argument
    std::string arguments;  // what follows it, for the usage text: "TREE.SMP OUT.ged"
    std::string summary;    // one line for the usage text
    // Takes the arguments after the option; returns the exit status.
    std::function<int(const std::vector<std::string>& arguments)> run;
};

struct ProgramInfo {
    std::string name;     // "kantelvo"
    std::string title;    // one line for --help
    std::string version;  // for --version
    std::vector<Conversion> conversions;
    std::string treeExtension;   // ".SMP": a file named on the command line must have it
    std::size_t recordSize = 0;  // and hold three records at least
};

struct Options {
    bool headless = false;
    std::optional<std::string> scriptPath;
    std::uint64_t heapSizeBytes = NodeHeap::defaultCapacity;
    std::optional<std::string> printerSink;  // none given: the default sink
    bool noMouse = false;
    std::optional<std::string> adapter;  // "VGA", "CGA", ...
    bool mute = false;
    int scale = 0;  // 0: the largest that fits the display
    bool help = false;
    bool version = false;
    // A tree file or a directory to work in, the one argument that is no option.
    std::optional<std::string> path;
    // Started from the desktop: without a path, the program works in a folder of its own.
    bool desktop = false;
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
// program body and returns the exit status. Bad options: a message and status 2. A first
// argument that names one of the program's conversions runs that conversion instead.
int runProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void()>& body);

}  // namespace platform
