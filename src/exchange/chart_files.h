#pragma once
// Writing a chart's scene as the file its name asks for: SVG, PDF (one page, or a paper size
// with the chart scaled to it or spread over pages to paste together) or PNG. Each file is
// written through a temporary file that replaces the old one only when complete.
#include <optional>
#include <string>
#include <string_view>

#include "exchange/chart_scene.h"
#include "exchange/chart_text.h"

namespace exchange {

enum class ChartFormat { svg, pdf, png };

// By the name's extension, in any case; nothing for another.
std::optional<ChartFormat> chartFormatOf(const std::string& path);

struct Paper {
    std::string name;              // "A4"
    double width = 0, height = 0;  // in points, upright
};

// A4 to A0, upright or on its side; nothing for another name.
std::optional<Paper> paperNamed(std::string_view name, bool landscape);

struct ChartOutput {
    std::optional<Paper> paper;  // PDF only
    double smallestText = 6;     // the size of the chart's smallest names, in points
    std::string title;           // of the document
    TextMeter* meter = nullptr;  // the one that measured the scene's texts, to set them with
};

struct ChartWritten {
    std::string error;  // empty when the file was written
    int pages = 1;
    int columns = 1, rows = 1;            // of a chart spread over pages
    double scale = 1;                     // points of the file for a point of the chart
    int pixelWidth = 0, pixelHeight = 0;  // of a PNG
};

ChartWritten writeChart(const Scene& scene, const std::string& path, ChartFormat format,
                        const ChartOutput& output);

}  // namespace exchange
