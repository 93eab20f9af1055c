#pragma once
// The command line of one conversion: an input file, an output file and options, each with a
// value and each given at most once.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace exchange {

struct ConversionUsage {
    std::string program;                     // "kantelvo"
    std::string option;                      // "--import-gedcom"
    std::string arguments;                   // "IN.ged OUT.SMP [--root XREF]"
    std::vector<std::string> flags;          // {"--root"}; empty when the conversion takes none
    std::vector<std::string> switches = {};  // options without a value: {"--landscape"}
};

struct ConversionArguments {
    std::string input;
    std::string output;
    std::map<std::string, std::string> values;  // of the options given
    std::vector<std::string> switchesGiven;

    bool given(const std::string& option) const {
        for (const std::string& name : switchesGiven)
            if (name == option) return true;
        return false;
    }

    std::optional<std::string> value(const std::string& flag) const {
        const auto given = values.find(flag);
        if (given == values.end()) return std::nullopt;
        return given->second;
    }
};

// Nothing, after printing what is wrong and the usage, when the arguments do not fit.
std::optional<ConversionArguments> readConversionArguments(
    const ConversionUsage& usage, const std::vector<std::string>& arguments);

// Prints "program: message" on the standard error and returns the status of a failed
// conversion, 1.
int conversionFailed(const ConversionUsage& usage, const std::string& message);

// The exit status of a command line that does not fit, 2.
inline constexpr int badArgumentsStatus = 2;

}  // namespace exchange
