#pragma once
// What the two programs' --export-chart share: the output's kind by its name, the paper, and
// the line that says what was written.
#include <optional>
#include <string>

#include "exchange/chart_files.h"
#include "exchange/conversion_arguments.h"

namespace exchange {

struct ChartCommand {
    ChartFormat format = ChartFormat::svg;
    ChartOutput output;
};

// The options --paper and --landscape read, with the format of the output's name; nothing,
// after printing why and the usage, when they do not fit.
std::optional<ChartCommand> readChartCommand(const ConversionUsage& usage,
                                             const ConversionArguments& arguments);

// The options' common usage text: "[--paper A4|A3|A2|A1|A0] [--landscape]".
std::string paperUsage();

// "4.1.2027": today's date on this computer, or the day of SOURCE_DATE_EPOCH when that is
// set, for the charts' headings.
std::string todayText();

// ", 4 pages of A4 (2 x 2)" or ", 1200 x 800 pixels", or nothing for one page or an SVG.
std::string writtenNote(const ChartCommand& command, const ChartWritten& written);

}  // namespace exchange
