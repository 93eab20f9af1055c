/*
 * Gathers a chart's lines, boxes and texts into flat lists and writes them out as one SVG string.
 * The add methods append a record and, for a line or a text, its points or letters to a block
 * shared by the whole scene; the record keeps a start and a count in that block. svgOfScene later
 * walks the lists and reads the blocks back through those ranges, with small helpers that append
 * numbers, colours and escaped text to the same growing string.
 */
#include "exchange/chart_scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "exchange/chart_text.h"

namespace exchange {
namespace {

// A coordinate to a hundredth of a point, without a trailing ".00".
void appendNumber(std::string& out, double value) {
    char digits[32];
    const long long hundredths = std::llround(value * 100);
    const long long whole = hundredths / 100, part = std::llabs(hundredths % 100);
    char* end = digits;
    // std::to_chars writes a whole part of zero without a sign, so it is put in here: -0.25 gives
    // hundredths -25, whole 0 and part 25, and comes out as "-0.25". A value that rounds to zero,
    // such as -0.004, gets no sign.
    if (hundredths < 0 && whole == 0) *end++ = '-';
    end = std::to_chars(end, digits + sizeof digits, whole).ptr;
    if (part != 0) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + part / 10);
        // 12.05 has part 5 and keeps its zero, as ".05"; 12.5 has part 50 and ends after ".5".
        if (part % 10) *end++ = static_cast<char>('0' + part % 10);
    }
    out.append(digits, end);
}

void appendColour(std::string& out, ChartColour colour) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '#';
    for (std::uint8_t component : {colour.red, colour.green, colour.blue}) {
        out += hex[component >> 4];
        out += hex[component & 15];
    }
}

// Works byte by byte: the bytes of a longer UTF-8 character are all above 127, so they match no
// case and pass through unchanged.
void appendEscaped(std::string& out, std::string_view text) {
    for (char character : text) {
        switch (character) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += character;
        }
    }
}

void appendAttribute(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, value);
    out += '"';
}

}  // namespace

void Scene::addLine(std::initializer_list<ChartPoint> path, ChartColour colour, double lineWidth) {
    // The start is the size of the shared list before the path is added, so the record must be
    // made before the insert below.
    lines.push_back({static_cast<std::uint32_t>(points.size()),
                     static_cast<std::uint32_t>(path.size()), colour, lineWidth});
    points.insert(points.end(), path.begin(), path.end());
}

void Scene::addBox(const ChartRect& rect, ChartColour fill, ChartColour stroke,
                   double strokeWidth) {
    boxes.push_back({rect, fill, stroke, strokeWidth});
}

void Scene::addText(double x, double baseline, std::string_view utf8, float size, float width,
                    bool bold, ChartColour colour) {
    // Kept as an offset, not a view, because `letters` may move as it grows; taken before the text
    // is appended.
    texts.push_back({x, baseline, static_cast<std::uint32_t>(letters.size()),
                     static_cast<std::uint32_t>(utf8.size()), size, width, bold, colour});
    letters += utf8;
}

ChartRect Scene::extentOf(const SceneLine& line) const {
    // Starts from the first point, so the line must have at least one.
    double left = points[line.firstPoint].x, right = left;
    double top = points[line.firstPoint].y, bottom = top;
    for (std::uint32_t at = 1; at < line.pointCount; ++at) {
        const ChartPoint& point = points[line.firstPoint + at];
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    // The stroke reaches half its width to either side of the path: from (10, 20) to (50, 20) at
    // width 2 the extent is x 9, y 19, 42 wide and 2 high.
    const double half = line.width / 2;
    return {left - half, top - half, right - left + line.width, bottom - top + line.width};
}

std::string svgOfScene(const Scene& scene, std::string_view title) {
    std::string out;
    // An estimate to spare reallocations; the string still grows if escapes or long numbers need
    // more.
    out.reserve(200 + scene.lines.size() * 80 + scene.boxes.size() * 110 + scene.texts.size() * 90 +
                scene.letters.size());
    out +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xml:space=\"preserve\"";
    appendAttribute(out, "width", scene.width);
    appendAttribute(out, "height", scene.height);
    out += " viewBox=\"0 0 ";
    appendNumber(out, scene.width);
    out += ' ';
    appendNumber(out, scene.height);
    out += "\">\n<title>";
    appendEscaped(out, title);
    // Blanks are preserved, since a reader would otherwise collapse a run of them and set the text
    // narrower than it was measured.
    out += "</title>\n<style>text{font-family:'";
    out += chartFontFamily;
    out += "',sans-serif;white-space:pre}</style>\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    // SVG paints in document order, so boxes cover the lines written before them, and texts lie
    // over both.
    for (const SceneLine& line : scene.lines) {
        out += "<path d=\"";
        for (std::uint32_t at = 0; at < line.pointCount; ++at) {
            const ChartPoint& point = scene.points[line.firstPoint + at];
            out += at == 0 ? 'M' : 'L';
            appendNumber(out, point.x);
            out += ' ';
            appendNumber(out, point.y);
        }
        out += "\" fill=\"none\" stroke=\"";
        appendColour(out, line.colour);
        out += '"';
        appendAttribute(out, "stroke-width", line.width);
        out += "/>\n";
    }
    for (const SceneBox& box : scene.boxes) {
        out += "<rect";
        appendAttribute(out, "x", box.rect.x);
        appendAttribute(out, "y", box.rect.y);
        appendAttribute(out, "width", box.rect.width);
        appendAttribute(out, "height", box.rect.height);
        out += " fill=\"";
        appendColour(out, box.fill);
        out += '"';
        // Without a stroke attribute SVG draws no outline, so the stroke colour is left out too.
        if (box.strokeWidth > 0) {
            out += " stroke=\"";
            appendColour(out, box.stroke);
            out += '"';
            appendAttribute(out, "stroke-width", box.strokeWidth);
        }
        out += "/>\n";
    }
    for (const SceneText& text : scene.texts) {
        out += "<text";
        appendAttribute(out, "x", text.x);
        appendAttribute(out, "y", text.baseline);
        appendAttribute(out, "font-size", text.size);
        if (text.bold) out += " font-weight=\"bold\"";
        out += " fill=\"";
        appendColour(out, text.colour);
        out += "\">";
        appendEscaped(out, scene.textOf(text));
        out += "</text>\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace exchange
