#pragma once
// One input of the help file fuzz target, checked. The first byte picks the program (bit 0),
// the language (bit 1) and the topic shown (bits 2 and 3); the rest is the help file of that
// program and language. Loading it must make help available with every line as the file holds
// it (the first 201 lines, 80 characters of each, up to a Ctrl-Z); then the chosen topic is
// paged through, shown again from its first page, and the help is left, which must end without
// a crash and without waiting for more input. The fuzz target aborts on a fault; the unit tests
// run the seed corpus and every past finding through the same check.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "help/help_viewer.h"
#include "platform/keyboard.h"
#include "support/scratch_directory.h"
#include "support/scripted_program.h"

namespace help::testing {

// The lines of a DOS text file as a reader of it sees them: the file ends at the first Ctrl-Z,
// a line ends at CR LF, LF or a lone CR, and a last line without a line end counts too.
inline std::vector<std::string> dosTextLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        lines.emplace_back(bytes.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

inline std::string helpLinesFault(std::string_view file) {
    const std::vector<std::string> expected = dosTextLines(file);
    for (int number = 0; number < helpLineCount; ++number) {
        const std::string& shown = helpLines().lines[number];
        const std::string wanted = number < static_cast<int>(expected.size())
                                       ? expected[number].substr(0, helpLineWidth)
                                       : std::string(unfilledLineWidth, ' ');
        if (shown != wanted) return "help line " + std::to_string(number) + " is not the file's";
    }
    return {};
}

// The fault found with this input, or an empty string.
inline std::string checkHelpFileInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return {};
    const std::uint8_t choice = data[0];
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    testsupport::ScratchDirectory directory;
    testsupport::ScriptedProgram program((choice & 1) ? core::Program::saldoma
                                                      : core::Program::kantelvo);
    core::state().language = (choice & 2) ? core::Language::finnish : core::Language::english;
    setInstalledDataDirectory((directory.path() / "not-installed").string());
    testsupport::writeFile(helpFileName(), file);

    const bool loaded = program.run(loadHelp);
    setInstalledDataDirectory({});
    if (!loaded) return "loading the help waited for input";
    if (!core::state().helpAvailable) return "a help file that is there was not read";
    if (std::string fault = helpLinesFault(file); !fault.empty()) return fault;

    constexpr char topicKeys[] = {'Y', 'L', 'H', 'G'};
    program.script.key(topicKeys[(choice >> 2) & 3])
        .key(testsupport::enter)
        .extended(platform::scan::pageUp)
        .key(testsupport::enter)
        .key(testsupport::enter)
        .key('P');
    if (!program.run(helpScreen)) return "the help screen still waited after its last key";
    if (!program.script.finished()) return "the help screen was left before its last key";
    return {};
}

}  // namespace help::testing
