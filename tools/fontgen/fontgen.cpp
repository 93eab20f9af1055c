// Converts the console and graphics fonts into C++ data compiled into the platform library.
//
//   ks_fontgen UNIFONT_HEX HERSHEY_JHF OUTPUT_CPP
//
// - The 8 x 16 console glyphs come from GNU Unifont (Debian package "unifont",
//   /usr/share/unifont/unifont.hex): each CP437 byte takes the glyph of the code point it shows.
// - The 8 x 8 glyphs (43/50-row text and the default graphics font) are a downscale of those
//   8 x 16 glyphs; the row rules are described at downscaleRows().
// - The small stroked font comes from the Hershey simplex roman font (Debian package
//   "hershey-fonts-data", /usr/share/hershey-fonts/futural.jhf), which holds ASCII 32..126.
//   The CP437 letters with diacritics that Finnish and its neighbours need are composed here
//   from the base letter's strokes and small marks of our own.
//
// The output defines the functions declared in src/platform/fonts.h.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

using Bitmap16 = std::array<std::uint8_t, 16>;
using Bitmap8 = std::array<std::uint8_t, 8>;

// ---------------------------------------------------------------------------------------------
// Bitmap fonts

std::optional<std::map<char32_t, Bitmap16>> readUnifont(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::map<char32_t, Bitmap16> glyphs;
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string bits = line.substr(colon + 1);
        while (!bits.empty() && (bits.back() == '\r' || bits.back() == ' ')) bits.pop_back();
        if (bits.size() != 32) continue;  // 16 x 16 glyphs have no place on an 8-wide screen
        Bitmap16 glyph{};
        for (int row = 0; row < 16; ++row)
            glyph[row] =
                static_cast<std::uint8_t>(std::stoul(bits.substr(row * 2, 2), nullptr, 16));
        glyphs[static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16))] = glyph;
    }
    return glyphs;
}

// Unifont draws letters with their capitals and ascenders on rows 4..13, lower case from row
// 6, descenders on rows 14..15, marks above capitals on rows 0..2 and above lower case on rows
// 2..3. A plain "OR every pair of rows" keeps 5-row capitals; the text rule below ORs rows
// 0..3 into row 0 and maps the rest so that capitals get 6 rows (1..6), the x-height 5 rows
// (2..6) and descenders row 7: the dots of ä and ö sit on row 0, one row clear of the letter,
// and the proportions are those of the PC's own 8-line font. The
// lines of box drawing and the checker of the shades need rules of their own so that double
// lines stay apart and shades keep their phase; blocks take plain pairs so halves stay halves.
Bitmap8 downscaleRows(const Bitmap16& tall, char32_t codePoint) {
    using Rows = std::vector<int>;
    static const std::array<Rows, 8> textRule = {Rows{0, 1, 2, 3}, Rows{4},     Rows{5, 6},
                                                 Rows{7, 8},       Rows{9},     Rows{10, 11},
                                                 Rows{12, 13},     Rows{14, 15}};
    // Single lines sit on row 7 (column 4) and double lines on rows 6 and 8: those three rows
    // map one to one onto rows 3, 4 and 5.
    static const std::array<Rows, 8> boxRule = {
        Rows{0, 1}, Rows{2, 3, 4},       Rows{5},         Rows{6}, Rows{7},
        Rows{8},    Rows{9, 10, 11, 12}, Rows{13, 14, 15}};
    static const std::array<Rows, 8> pairRule = {Rows{0, 1},   Rows{2, 3},  Rows{4, 5},
                                                 Rows{6, 7},   Rows{8, 9},  Rows{10, 11},
                                                 Rows{12, 13}, Rows{14, 15}};
    // Shade patterns repeat every two rows; taking rows 0, 3, 4, 7, ... keeps them alternating.
    static const std::array<Rows, 8> shadeRule = {Rows{0}, Rows{3},  Rows{4},  Rows{7},
                                                  Rows{8}, Rows{11}, Rows{12}, Rows{15}};

    const std::array<Rows, 8>* rule = &textRule;
    if (codePoint >= 0x2591 && codePoint <= 0x2593)
        rule = &shadeRule;
    else if (codePoint >= 0x2500 && codePoint <= 0x257F)
        rule = &boxRule;
    else if (codePoint >= 0x2580 && codePoint <= 0x259F)
        rule = &pairRule;

    Bitmap8 small{};
    for (int row = 0; row < 8; ++row)
        for (int source : (*rule)[row]) small[row] |= tall[source];
    return small;
}

// ---------------------------------------------------------------------------------------------
// Stroked font

// Hershey coordinates: x around 0, y growing downward, capitals from -12 to the baseline 9,
// lower case from -5, descenders to 16; the tallest glyphs span -16..16.
constexpr int hersheyTop = -16, hersheyBottom = 16;
constexpr int baseline = 9, capitalTop = -12, xHeightTop = -5;

struct Point {
    int x, y;
    bool penDown;
};

struct StrokeGlyph {
    std::vector<Point> points;  // Hershey coordinates
    int left = 0, right = 0;    // bounds; the advance is right - left
    bool present = false;
};

// Reads every glyph of a .jhf file in order. A glyph is: 5 characters of number, 3 of vertex
// count, then that many pairs of characters, each coordinate the character minus 'R'; the
// first pair holds the left and right bounds, " R" lifts the pen. Long glyphs continue on the
// next lines.
std::optional<std::vector<StrokeGlyph>> readHershey(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::vector<StrokeGlyph> glyphs;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 8) continue;
        int count = std::stoi(line.substr(5, 3));
        std::string data = line.substr(8);
        std::string more;
        while (static_cast<int>(data.size()) < 2 * count && std::getline(in, more)) {
            if (!more.empty() && more.back() == '\r') more.pop_back();
            data += more;
        }
        if (static_cast<int>(data.size()) < 2 * count || count < 1) return std::nullopt;
        StrokeGlyph glyph;
        glyph.present = true;
        glyph.left = data[0] - 'R';
        glyph.right = data[1] - 'R';
        bool penDown = false;
        for (int i = 1; i < count; ++i) {
            char xChar = data[2 * i], yChar = data[2 * i + 1];
            if (xChar == ' ' && yChar == 'R') {
                penDown = false;
                continue;
            }
            glyph.points.push_back({xChar - 'R', yChar - 'R', penDown});
            penDown = true;
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

struct Extent {
    int minX, maxX;
};

Extent horizontalExtent(const StrokeGlyph& glyph) {
    Extent extent{0, 0};
    if (glyph.points.empty()) return extent;
    extent = {glyph.points.front().x, glyph.points.front().x};
    for (const auto& point : glyph.points) {
        extent.minX = std::min(extent.minX, point.x);
        extent.maxX = std::max(extent.maxX, point.x);
    }
    return extent;
}

enum class Mark { diaeresis, ring, acute, grave, circumflex, tilde, cedilla };

// Marks are drawn around a centre x; `top` is the upper edge of the band they occupy. The
// dots over capitals stand wider apart so that they stay clear of a pointed apex (Ä).
void addMark(std::vector<Point>& points, Mark mark, int centre, int top, bool capital) {
    auto stroke = [&](std::initializer_list<std::pair<int, int>> path) {
        bool first = true;
        for (auto [x, y] : path) {
            points.push_back({centre + x, top + y, !first});
            first = false;
        }
    };
    switch (mark) {
        case Mark::diaeresis: {  // two 2 x 2 squares
            int outer = capital ? 6 : 4;
            stroke({{-outer, 0}, {1 - outer, 0}, {1 - outer, 1}, {-outer, 1}, {-outer, 0}});
            stroke({{outer - 1, 0}, {outer, 0}, {outer, 1}, {outer - 1, 1}, {outer - 1, 0}});
            break;
        }
        case Mark::ring:
            stroke({{-1, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 3}, {-1, 3}, {-2, 2}, {-2, 1}, {-1, 0}});
            break;
        case Mark::acute:
            stroke({{2, 0}, {-1, 3}});
            break;
        case Mark::grave:
            stroke({{-2, 0}, {1, 3}});
            break;
        case Mark::circumflex:
            stroke({{-3, 3}, {0, 0}, {3, 3}});
            break;
        case Mark::tilde:
            stroke({{-4, 2}, {-2, 0}, {2, 3}, {4, 1}});
            break;
        case Mark::cedilla:  // hangs below the baseline; top is the baseline here
            stroke({{0, 0}, {0, 2}, {2, 3}, {2, 5}, {-2, 6}});
            break;
    }
}

// Capitals that carry a mark are lowered from -12 to -9 about the baseline so that the mark
// fits in the cell above them and stays apart at small sizes.
StrokeGlyph loweredCapital(StrokeGlyph glyph) {
    constexpr int newTop = -9;
    for (auto& point : glyph.points) {
        if (point.y >= baseline) continue;
        int height = baseline - point.y;
        int scaled = (height * (baseline - newTop) * 2 + (baseline - capitalTop)) /
                     (2 * (baseline - capitalTop));
        point.y = baseline - scaled;
    }
    return glyph;
}

// An 'i' without its dot, for ï, î, ì and í: the strokes that lie wholly above the x-height
// are dropped.
StrokeGlyph dotlessI(const StrokeGlyph& i) {
    StrokeGlyph result = i;
    result.points.clear();
    std::vector<Point> stroke;
    auto flush = [&] {
        bool aboveXHeight = std::all_of(stroke.begin(), stroke.end(),
                                        [](const Point& p) { return p.y < xHeightTop - 1; });
        if (!aboveXHeight) result.points.insert(result.points.end(), stroke.begin(), stroke.end());
        stroke.clear();
    };
    for (const auto& point : i.points) {
        if (!point.penDown) flush();
        stroke.push_back(point);
    }
    flush();
    return result;
}

// Two letters joined into one ligature (æ, Æ): the second one starts `overlap` units before
// the first one's right bound.
StrokeGlyph ligature(const StrokeGlyph& first, const StrokeGlyph& second, int overlap) {
    StrokeGlyph result = first;
    int shift = first.right - overlap - second.left;
    for (auto point : second.points) {
        point.x += shift;
        result.points.push_back(point);
    }
    result.right = second.right + shift;
    return result;
}

struct Composition {
    char32_t codePoint;
    char base;
    Mark mark;
};

constexpr Composition compositions[] = {
    {U'Ç', 'C', Mark::cedilla},    {U'ü', 'u', Mark::diaeresis}, {U'é', 'e', Mark::acute},
    {U'â', 'a', Mark::circumflex}, {U'ä', 'a', Mark::diaeresis}, {U'à', 'a', Mark::grave},
    {U'å', 'a', Mark::ring},       {U'ç', 'c', Mark::cedilla},   {U'ê', 'e', Mark::circumflex},
    {U'ë', 'e', Mark::diaeresis},  {U'è', 'e', Mark::grave},     {U'ï', 'i', Mark::diaeresis},
    {U'î', 'i', Mark::circumflex}, {U'ì', 'i', Mark::grave},     {U'Ä', 'A', Mark::diaeresis},
    {U'Å', 'A', Mark::ring},       {U'É', 'E', Mark::acute},     {U'ô', 'o', Mark::circumflex},
    {U'ö', 'o', Mark::diaeresis},  {U'ò', 'o', Mark::grave},     {U'û', 'u', Mark::circumflex},
    {U'ù', 'u', Mark::grave},      {U'ÿ', 'y', Mark::diaeresis}, {U'Ö', 'O', Mark::diaeresis},
    {U'Ü', 'U', Mark::diaeresis},  {U'á', 'a', Mark::acute},     {U'í', 'i', Mark::acute},
    {U'ó', 'o', Mark::acute},      {U'ú', 'u', Mark::acute},     {U'ñ', 'n', Mark::tilde},
    {U'Ñ', 'N', Mark::tilde},
};

StrokeGlyph compose(const std::vector<StrokeGlyph>& ascii, const Composition& composition) {
    auto asciiGlyph = [&](char c) { return ascii[static_cast<unsigned char>(c) - 32]; };
    bool capital = composition.base >= 'A' && composition.base <= 'Z';
    StrokeGlyph glyph = asciiGlyph(composition.base);
    if (composition.base == 'i') glyph = dotlessI(glyph);
    if (capital && composition.mark != Mark::cedilla) glyph = loweredCapital(glyph);
    Extent extent = horizontalExtent(glyph);
    int centre = (extent.minX + extent.maxX) / 2;
    // Bands: over the lowered capitals (top -9) the dots from -14 and the other marks from the
    // top of the cell; over lower case the dots and rings from -13 and the taller strokes from
    // -12, clear of the x-height at -5; the cedilla from the baseline. At size 4 these leave a
    // pixel row between mark and letter.
    bool dots = composition.mark == Mark::diaeresis;
    int top =
        capital ? (dots ? -14 : hersheyTop) : (dots || composition.mark == Mark::ring ? -13 : -12);
    if (composition.mark == Mark::cedilla) top = baseline;
    addMark(glyph.points, composition.mark, centre, top, capital);
    return glyph;
}

// The stroked glyph of every CP437 byte; missing ones stay absent.
std::array<StrokeGlyph, 256> strokeGlyphsOfCp437(const std::vector<StrokeGlyph>& ascii) {
    std::array<StrokeGlyph, 256> table{};
    for (int c = 32; c <= 126 && c - 32 < static_cast<int>(ascii.size()); ++c)
        table[c] = ascii[c - 32];
    for (const auto& composition : compositions) {
        auto byte = platform::cp437OfUnicode(composition.codePoint);
        if (byte) table[*byte] = compose(ascii, composition);
    }
    auto asciiGlyph = [&](char c) { return ascii[static_cast<unsigned char>(c) - 32]; };
    if (auto byte = platform::cp437OfUnicode(U'æ'))
        table[*byte] = ligature(asciiGlyph('a'), asciiGlyph('e'), 5);
    if (auto byte = platform::cp437OfUnicode(U'Æ'))
        table[*byte] = ligature(asciiGlyph('A'), asciiGlyph('E'), 7);
    return table;
}

// ---------------------------------------------------------------------------------------------
// Output

std::string hexByte(std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

template <std::size_t N>
void writeBitmaps(std::ostream& out, const char* name,
                  const std::array<std::array<std::uint8_t, N>, 256>& glyphs) {
    out << "constexpr std::uint8_t " << name << "[256][" << N << "] = {\n";
    for (int c = 0; c < 256; ++c) {
        out << "    {";
        for (std::size_t row = 0; row < N; ++row)
            out << (row ? ", " : "") << hexByte(glyphs[c][row]);
        out << "},  // " << c << "\n";
    }
    out << "};\n\n";
}

void writeStrokes(std::ostream& out, const std::array<StrokeGlyph, 256>& glyphs, int blankAdvance) {
    out << "constexpr StrokePoint strokePoints[] = {\n";
    std::vector<std::size_t> offsets;
    std::size_t offset = 0;
    for (int c = 0; c < 256; ++c) {
        offsets.push_back(offset);
        const auto& glyph = glyphs[c];
        if (glyph.points.empty()) continue;
        out << "    // " << c << "\n   ";
        for (const auto& point : glyph.points) {
            out << " {" << point.x - glyph.left << ", " << point.y - hersheyTop << ", "
                << (point.penDown ? "true" : "false") << "},";
        }
        out << "\n";
        offset += glyph.points.size();
    }
    offsets.push_back(offset);
    if (offset == 0) out << "    {0, 0, false},\n";
    out << "};\n\n";
    out << "struct StrokeEntry {\n    std::uint16_t first, count;\n    std::uint8_t "
           "advance;\n};\n\n";
    out << "constexpr StrokeEntry strokeEntries[256] = {\n";
    for (int c = 0; c < 256; ++c) {
        const auto& glyph = glyphs[c];
        int advance = glyph.present ? glyph.right - glyph.left : blankAdvance;
        out << "    {" << offsets[c] << ", " << offsets[c + 1] - offsets[c] << ", " << advance
            << "},  // " << c << "\n";
    }
    out << "};\n\n";
}

}  // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 4) {
        std::cerr << "usage: ks_fontgen UNIFONT_HEX HERSHEY_JHF OUTPUT_CPP\n";
        return 2;
    }
    auto unifont = readUnifont(arguments[1]);
    if (!unifont) {
        std::cerr << "ks_fontgen: cannot read " << arguments[1] << "\n";
        return 1;
    }
    auto hershey = readHershey(arguments[2]);
    if (!hershey || hershey->size() < 95) {
        std::cerr << "ks_fontgen: cannot read ASCII 32..126 from " << arguments[2] << "\n";
        return 1;
    }

    std::array<Bitmap16, 256> tall{};
    std::array<Bitmap8, 256> small{};
    for (int c = 1; c < 256; ++c) {
        if (c == 0x20) continue;
        char32_t codePoint = platform::unicodeOfCp437(static_cast<std::uint8_t>(c));
        auto found = unifont->find(codePoint);
        if (found == unifont->end()) {
            std::cerr << "ks_fontgen: unifont lacks U+" << std::hex
                      << static_cast<unsigned long>(codePoint) << "\n";
            return 1;
        }
        tall[c] = found->second;
        small[c] = downscaleRows(tall[c], codePoint);
    }
    auto strokes = strokeGlyphsOfCp437(*hershey);
    int blankAdvance = strokes[' '].right - strokes[' '].left;

    std::ostringstream out;
    out << "// Generated by ks_fontgen; do not edit.\n"
           "// 8 x 16 and 8 x 8 glyphs: GNU Unifont (Debian package unifont, unifont.hex).\n"
           "// Stroked small font: Hershey simplex roman (Debian package hershey-fonts-data,\n"
           "// futural.jhf), with composed letters for the CP437 diacritics.\n"
           "#include \"platform/fonts.h\"\n\n"
           "namespace platform {\nnamespace {\n\n";
    writeBitmaps(out, "glyphs8x16", tall);
    writeBitmaps(out, "glyphs8x8", small);
    writeStrokes(out, strokes, blankAdvance);
    out << "}  // namespace\n\n"
           "std::span<const std::uint8_t, 16> glyph8x16(std::uint8_t character) {\n"
           "    return std::span<const std::uint8_t, 16>(glyphs8x16[character], 16);\n}\n\n"
           "std::span<const std::uint8_t, 8> glyph8x8(std::uint8_t character) {\n"
           "    return std::span<const std::uint8_t, 8>(glyphs8x8[character], 8);\n}\n\n"
           "StrokeGlyph strokeGlyph(std::uint8_t character) {\n"
           "    const StrokeEntry& entry = strokeEntries[character];\n"
           "    return {std::span<const StrokePoint>(strokePoints + entry.first, entry.count),\n"
           "            entry.advance};\n}\n\n"
           "int strokeFontHeight() { return "
        << hersheyBottom - hersheyTop << "; }\n\n}  // namespace platform\n";

    std::ofstream file(arguments[3]);
    file << out.str();
    if (!file) {
        std::cerr << "ks_fontgen: cannot write " << arguments[3] << "\n";
        return 1;
    }
    return 0;
}
