#pragma once
// A chart as what is drawn, in points from its top left corner: lines first, then boxes, then
// texts, each list in its order. The charts lay out a scene; the writers turn it into SVG, PDF
// or PNG.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct ChartRect {
    double x = 0, y = 0, width = 0, height = 0;

    bool meets(const ChartRect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

struct ChartColour {
    std::uint8_t red = 0, green = 0, blue = 0;
};

struct ChartPoint {
    double x = 0, y = 0;
};

struct SceneLine {
    std::uint32_t firstPoint = 0, pointCount = 0;  // in Scene::points
    ChartColour colour;
    double width = 0.5;
};

struct SceneBox {
    ChartRect rect;
    ChartColour fill, stroke;
    double strokeWidth = 0;  // 0: no outline
};

// Text set from `x` on, its baseline at `baseline`, in the font the text meter measures with.
struct SceneText {
    double x = 0, baseline = 0;
    std::uint32_t first = 0, length = 0;  // its UTF-8 in Scene::letters
    float size = 10;
    float width = 0;  // as the text meter measured it
    bool bold = false;
    ChartColour colour;
};

struct Scene {
    double width = 0, height = 0;
    bool boxesApart = false;  // no two boxes overlap, so their order does not matter
    std::vector<SceneLine> lines;
    std::vector<ChartPoint> points;
    std::vector<SceneBox> boxes;
    std::vector<SceneText> texts;
    std::string letters;

    void addLine(std::initializer_list<ChartPoint> path, ChartColour colour, double lineWidth);
    void addBox(const ChartRect& rect, ChartColour fill, ChartColour stroke, double strokeWidth);
    void addText(double x, double baseline, std::string_view utf8, float size, float width,
                 bool bold, ChartColour colour);
    std::string_view textOf(const SceneText& text) const {
        return std::string_view(letters).substr(text.first, text.length);
    }
    // The box a line's points span, for finding what a page shows.
    ChartRect extentOf(const SceneLine& line) const;
    ChartRect extentOf(const SceneText& text) const {
        return {text.x, text.baseline - text.size, text.width, text.size * 1.3};
    }
};

// The scene as an SVG document, its texts as text a reader can search and select.
std::string svgOfScene(const Scene& scene, std::string_view title);

}  // namespace exchange
