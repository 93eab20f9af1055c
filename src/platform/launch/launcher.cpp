#include "platform/launch/launcher.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>

#include "platform/data_directory.h"
#include "platform/headless/headless_front_end.h"
#include "platform/launch/own_folder.h"
#include "platform/launch/start_place.h"
#include "platform/machine.h"
#include "platform/script/script.h"
#include "platform/sdl/window_front_end.h"

namespace platform {
namespace {

// A write past the file-size limit then fails with an error, which every save reports and
// survives, instead of ending the program with its temporary file left behind.
void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

// A printer file named on the command line stays where it was named, also when the program
// then works in a tree file's directory.
std::string sinkBeforeMoving(const std::string& sink) {
    if (sink == "none" || sink.front() == '|') return sink;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(sink, error);
    return error ? sink : absolute.string();
}

void configureMachine(const Options& options) {
    Machine& pc = machine();
    pc.heap().setCapacity(options.heapSizeBytes);
    pc.printer().setSink(options.printerSink ? sinkBeforeMoving(*options.printerSink)
                                             : PrinterPort::defaultSink());
    pc.mouse().setInstalled(!options.noMouse);
    if (options.adapter) pc.graphics().setAdapter(*adapterDriver(*options.adapter));
    pc.speaker().setMuted(options.mute);
    pc.clock().setDeterministic(options.headless);
}

std::unique_ptr<FrontEnd> makeFrontEnd(const Options& options, const ProgramInfo& info,
                                       std::string& error) {
    // The script is parsed before a front end is chosen, so an error in it is reported without a
    // window being opened. A window can do without a script; a headless run cannot.
    std::optional<Script> script;
    if (options.scriptPath) {
        auto parsed = parseScriptFile(*options.scriptPath);
        if (!parsed.script) {
            error = parsed.error;
            return nullptr;
        }
        script = std::move(parsed.script);
    }
    if (options.headless) {
        if (!script) {
            error = "--headless needs --script FILE";
            return nullptr;
        }
        return std::make_unique<HeadlessFrontEnd>(std::move(*script));
    }
    return makeWindowFrontEnd(info.name, options.scale, options.mute, std::move(script), error);
}

const Conversion* conversionNamed(const ProgramInfo& info, const std::string& option) {
    for (const Conversion& conversion : info.conversions)
        if (conversion.option == option) return &conversion;
    return nullptr;
}

// A conversion that runs out of memory ends with one line and status 1; its output file is
// written through a temporary file, which the unwinding removes, so an old output stays.
int runConversion(const ProgramInfo& info, const Conversion& conversion,
                  const std::vector<std::string>& arguments) {
    try {
        return conversion.run(arguments);
    } catch (const std::bad_alloc&) {
        std::cerr << info.name << ": " << conversion.option
                  << ": out of memory; nothing was written\n";
        return 1;
    }
}

// The directory of a path on the command line, or the folder of a desktop start, becomes the
// current directory.
void enterWorkingPlace(const Options& options, const ProgramInfo& info) {
    std::string problemLine;
    if (options.path) {
        StartFile file =
            enterStartPlace(*options.path, info.treeExtension, info.recordSize, problemLine);
        if (!file.dosName.empty()) machine().setStartFile(std::move(file));
    } else if (options.desktop) {
        const std::optional<OwnFolder> folder = enterOwnFolder(info.name, problemLine);
        const std::string demo = installedDataDirectory() + "/demo/" + info.name;
        std::error_code error;
        if (folder && folder->madeNow && std::filesystem::is_directory(demo, error))
            machine().setDemoOffer(demo);
    }
    if (!problemLine.empty()) std::cerr << info.name << ": " << problemLine << "\n";
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void()>& body) {
    ignoreFileSizeSignal();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty()) {
        if (const Conversion* conversion = conversionNamed(info, arguments.front()))
            return runConversion(info, *conversion, {arguments.begin() + 1, arguments.end()});
    }
    ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.options) {
        std::string error = parsed.error;
        for (const std::string& argument : arguments)
            if (conversionNamed(info, argument))
                error = argument + " must come first, before any other option";
        std::cerr << info.name << ": " << error << "\n" << usageText(info);
        return 2;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        std::cout << usageText(info);
        return 0;
    }
    if (options.version) {
        std::cout << info.name << " " << info.version << "\n";
        return 0;
    }
    std::string error;
    configureMachine(options);
    std::unique_ptr<FrontEnd> frontEnd = makeFrontEnd(options, info, error);
    if (!frontEnd) {
        std::cerr << info.name << ": " << error << "\n";
        return options.headless || options.scriptPath ? 2 : 1;
    }
    enterWorkingPlace(options, info);
    machine().setFrontEnd(frontEnd.get());
    int status = 0;
    try {
        body();
    } catch (const RunEnded& ended) {
        status = ended.exitStatus;
    }
    try {
        machine().runExitSteps();
    } catch (const RunEnded&) {
    }
    status = frontEnd->finish(machine(), status);
    machine().setFrontEnd(nullptr);
    return status;
}

}  // namespace platform
