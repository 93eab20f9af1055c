/*
 * Sorts a conversion's arguments into two file names and an optional flag value, in any order. The
 * first misfit ends the reading: refused prints the reason with the usage line and its empty
 * result is passed straight back.
 */
#include "exchange/conversion_arguments.h"

#include <iostream>

namespace exchange {
namespace {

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
        if (!usage.flag.empty() && argument == usage.flag) {
            if (read.flagValue) return refused(usage, usage.flag + " is given twice");
            if (at + 1 >= arguments.size()) return refused(usage, usage.flag + " needs a value");
            // Takes the next argument as it stands, even one starting with "-", and steps past it
            // so that it is not read again as a file.
            read.flagValue = arguments[++at];
        } else if (argument.size() > 1 && argument.front() == '-') {
            return refused(usage, "unknown option: " + argument);
        } else {
            // A lone "-" or an empty argument also counts as a file name.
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
