/*
 * Turns the arguments of a chart export into a ChartCommand and words the texts around it.
 * readChartCommand checks the output's extension first, then the paper options, and leaves at the
 * first misfit through its refuse lambda, so a returned command has a known format, and a paper
 * only with PDF. writtenNote later reads that command beside the writer's result.
 */
#include "exchange/chart_command.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

namespace exchange {

std::optional<ChartCommand> readChartCommand(const ConversionUsage& usage,
                                             const ConversionArguments& arguments) {
    auto refuse = [&](const std::string& message) -> std::optional<ChartCommand> {
        std::cerr << usage.program << ": " << usage.option << ": " << message << "\n"
                  << "usage: " << usage.program << " " << usage.option << " " << usage.arguments
                  << "\n";
        return std::nullopt;
    };
    ChartCommand command;
    const auto format = chartFormatOf(arguments.output);
    if (!format)
        return refuse("the chart is written as .svg, .pdf or .png, not " + arguments.output);
    command.format = *format;
    const bool landscape = arguments.given("--landscape");
    if (const auto paper = arguments.value("--paper")) {
        command.output.paper = paperNamed(*paper, landscape);
        if (!command.output.paper) return refuse("--paper is A4, A3, A2, A1 or A0, not " + *paper);
        if (command.format != ChartFormat::pdf) return refuse("--paper is for a PDF file");
    } else if (landscape) {
        return refuse("--landscape turns the paper of --paper");
    }
    return command;
}

std::string paperUsage() {
    return "[--paper A4|A3|A2|A1|A0] [--landscape]";
}

std::string todayText() {
    // A build that must make the same bytes each time gives its date, as reproducible builds
    // do, in SOURCE_DATE_EPOCH.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    long long seconds = 0;
    // The variable counts only when it is a number to its last character: an empty value or "12x"
    // falls back to the local date. The fixed time is split up as UTC, so the day does not hang on
    // the computer's time zone; "86400" gives "2.1.1970".
    if (fixed && *fixed &&
        std::from_chars(fixed, fixed + std::strlen(fixed), seconds).ptr ==
            fixed + std::strlen(fixed)) {
        now = static_cast<std::time_t>(seconds);
        gmtime_r(&now, &local);
    } else {
        localtime_r(&now, &local);
    }
    return std::to_string(local.tm_mday) + "." + std::to_string(local.tm_mon + 1) + "." +
           std::to_string(local.tm_year + 1900);
}

std::string writtenNote(const ChartCommand& command, const ChartWritten& written) {
    if (command.format == ChartFormat::png)
        return ", " + std::to_string(written.pixelWidth) + " x " +
               std::to_string(written.pixelHeight) + " pixels";
    // A PDF without a paper is one page of the chart's own size, so there is no paper to name.
    if (command.format != ChartFormat::pdf || !command.output.paper) return {};
    if (written.pages == 1) return ", one page of " + command.output.paper->name;
    return ", " + std::to_string(written.pages) + " pages of " + command.output.paper->name +
           " to paste together (" + std::to_string(written.rows) + " rows of " +
           std::to_string(written.columns) + ")";
}

}  // namespace exchange
