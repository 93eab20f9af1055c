/*
 * Sorts a conversion's arguments into two file names, options with a value and switches, in one
 * pass that stops at the first argument that does not fit.
 */
#include "exchange/conversion_arguments.h"

#include <algorithm>
#include <iostream>

namespace exchange {
namespace {

// Returns std::nullopt_t, which converts to the empty optional, so a caller can print the reason
// and give up in one return statement.
std::nullopt_t refused(const ConversionUsage& usage, const std::string& message) {
    std::cerr << usage.program << ": " << usage.option << ": " << message << "\n"
              << "usage: " << usage.program << " " << usage.option << " " << usage.arguments
              << "\n";
    return std::nullopt;
}

}  // namespace

std::optional<ConversionArguments> readConversionArguments(
    const ConversionUsage& usage, const std::vector<std::string>& arguments) {
    ConversionArguments read;
    std::vector<std::string> files;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (std::find(usage.flags.begin(), usage.flags.end(), argument) != usage.flags.end()) {
            if (read.values.count(argument)) return refused(usage, argument + " is given twice");
            if (at + 1 >= arguments.size()) return refused(usage, argument + " needs a value");
            read.values[argument] = arguments[at + 1];
            // Steps over the value, which is taken whatever it looks like: in "--root -x" the "-x"
            // is the value of "--root" and not an unknown option.
            ++at;
        } else if (std::find(usage.switches.begin(), usage.switches.end(), argument) !=
                   usage.switches.end()) {
            if (read.given(argument)) return refused(usage, argument + " is given twice");
            read.switchesGiven.push_back(argument);
        } else if (argument.size() > 1 && argument.front() == '-') {
            return refused(usage, "unknown option: " + argument);
        } else {
            // A lone "-" and an empty argument come here too and count as file names.
            files.push_back(argument);
        }
    }
    if (files.size() != 2) return refused(usage, "needs an input file and an output file");
    read.input = files[0];
    read.output = files[1];
    return read;
}

int conversionFailed(const ConversionUsage& usage, const std::string& message) {
    std::cerr << usage.program << ": " << message << "\n";
    return 1;
}

}  // namespace exchange
