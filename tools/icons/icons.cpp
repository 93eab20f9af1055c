// Draws the programs' icons as PNG pictures of the sizes a desktop asks for, the same shapes as
// the scalable SVG icons in data/desktop/: kantelvo a family tree of three generations, saldoma
// a stack of coins beside a rising column. Shapes are measured on a 256-unit square and each
// pixel is sampled 4 x 4 times, so the small sizes stay smooth.
//   ks_icons kantelvo|saldoma SIZE OUT.png
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Turns a point-to-colour function into a PNG. The main function checks the arguments and picks
// one of the two drawing functions; render samples it over the pixel grid into an RGBA buffer, and
// writePng stores that buffer. The drawing functions depend on the point alone and know nothing of
// the picture size, which enters only in render.
struct Colour {
    // Components run from 0 to 1, and the colours are not multiplied by alpha; render does that
    // while summing.
    double red, green, blue, alpha;
};

// A shape: the colour it gives a point of the 256-unit square, or none (alpha 0).
using Shape = std::function<Colour(double x, double y)>;

double distanceToSegment(double x, double y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    // Clamping t to the segment makes points past an end measure to that end, which gives lines
    // round caps. The two ends must differ, or this divides zero by zero.
    const double t = std::clamp(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

bool inRoundedSquare(double x, double y, double margin, double radius) {
    // With margin 8 and radius 40 the centres span 48..208: (8, 128) lies exactly 40 away and is
    // inside, while the corner (8, 8) is about 56.6 away and outside.
    const double low = margin + radius, high = 256 - margin - radius;
    const double cx = std::clamp(x, low, high), cy = std::clamp(y, low, high);
    return std::hypot(x - cx, y - cy) <= radius;
}

Colour over(const Colour& top, const Colour& bottom) {
    const double alpha = top.alpha + bottom.alpha * (1 - top.alpha);
    // Nothing visible in either layer; returning here also keeps mix from dividing by zero.
    if (alpha <= 0) return {0, 0, 0, 0};
    auto mix = [&](double a, double b) {
        return (a * top.alpha + b * bottom.alpha * (1 - top.alpha)) / alpha;
    };
    return {mix(top.red, bottom.red), mix(top.green, bottom.green), mix(top.blue, bottom.blue),
            alpha};
}

// kantelvo: a root above two children, one of whom has two children, on a dark blue square.
Colour kantelvoAt(double x, double y) {
    const Colour background{0.10, 0.20, 0.42, 1}, line{0.93, 0.87, 0.62, 1};
    const Colour person{0.40, 0.75, 0.35, 1}, root{0.95, 0.70, 0.25, 1};
    Colour colour{0, 0, 0, 0};
    if (!inRoundedSquare(x, y, 8, 40)) return colour;
    colour = background;
    struct Node {
        double x, y;
    };
    const Node nodes[] = {{128, 62}, {72, 140}, {184, 140}, {140, 208}, {228, 208}};
    // Index of each node's parent; the root's -1 is never used, because the link loop starts at 1.
    const int parents[] = {-1, 0, 0, 2, 2};
    for (int i = 1; i < 5; ++i) {
        const Node& from = nodes[parents[i]];
        const Node& to = nodes[i];
        // Links are painted before the discs, so the root's disc of radius 32 covers the first 6
        // units of a link starting 26 below its centre.
        if (distanceToSegment(x, y, from.x, from.y + 26, to.x, to.y - 26) <= 7) colour = line;
    }
    for (int i = 0; i < 5; ++i)
        if (std::hypot(x - nodes[i].x, y - nodes[i].y) <= (i == 0 ? 32 : 26))
            colour = i == 0 ? root : person;
    return colour;
}

// saldoma: three coins and a column rising beside them, on a dark green square.
Colour saldomaAt(double x, double y) {
    const Colour background{0.08, 0.32, 0.26, 1}, coin{0.96, 0.78, 0.24, 1};
    const Colour rim{0.72, 0.52, 0.10, 1}, column{0.86, 0.92, 0.96, 1};
    Colour colour{0, 0, 0, 0};
    if (!inRoundedSquare(x, y, 8, 40)) return colour;
    colour = background;
    for (int bar = 0; bar < 3; ++bar) {
        // Lefts are 150, 180 and 210 and tops 170, 125 and 80, so each bar is 45 units taller than
        // the last.
        const double left = 150 + bar * 30, top = 170 - bar * 45;
        if (x >= left && x <= left + 22 && y >= top && y <= 214) colour = column;
    }
    for (int stacked = 0; stacked < 3; ++stacked) {
        // Centres go 196, 162, 128; coins are 40 high but 34 apart, so each later one covers the
        // upper edge of the one below.
        const double cy = 196 - stacked * 34;
        const double dx = (x - 88) / 58, dy = (y - cy) / 20;
        const double inside = dx * dx + dy * dy;
        // The limit applies to the squared distance, so the rim starts at about 0.85 of the
        // radius.
        if (inside <= 1) colour = inside >= 0.72 ? rim : coin;
    }
    return colour;
}

std::vector<unsigned char> render(const Shape& shape, int size) {
    constexpr int samples = 4;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            double red = 0, green = 0, blue = 0, alpha = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of the sub-cells: at size 8 a pixel spans 32
                    // units and the first one samples 4, 12, 20 and 28.
                    const double x = (px + (sx + 0.5) / samples) * 256.0 / size;
                    const double y = (py + (sy + 0.5) / samples) * 256.0 / size;
                    const Colour c = over(shape(x, y), {0, 0, 0, 0});
                    // Weighting by alpha keeps the black of transparent samples out of edge
                    // pixels: with 8 of 16 samples on the background, the colour stays unchanged
                    // and alpha becomes 128.
                    red += c.red * c.alpha, green += c.green * c.alpha, blue += c.blue * c.alpha;
                    alpha += c.alpha;
                }
            unsigned char* out = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            auto byte = [](double value) {
                return static_cast<unsigned char>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
            };
            out[0] = byte(alpha > 0 ? red / alpha : 0);
            out[1] = byte(alpha > 0 ? green / alpha : 0);
            out[2] = byte(alpha > 0 ? blue / alpha : 0);
            out[3] = byte(alpha / (samples * samples));
        }
    return rgba;
}

bool writePng(const std::string& path, const std::vector<unsigned char>& rgba, int size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A later libpng error jumps back here with a nonzero value, so this branch cleans up after
    // both failed setup and failed writing.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y)
        png_write_row(png, const_cast<png_bytep>(&rgba[static_cast<std::size_t>(y) * size * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a write error may first show here.
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: ks_icons kantelvo|saldoma SIZE OUT.png\n");
        return 2;
    }
    const std::string program = argv[1];
    // Text that does not start with a number gives 0, which the lower bound below rejects.
    const int size = std::atoi(argv[2]);
    if ((program != "kantelvo" && program != "saldoma") || size < 8 || size > 1024) {
        std::fprintf(stderr, "ks_icons: no such icon or size\n");
        return 2;
    }
    const Shape shape = program == "kantelvo" ? Shape(kantelvoAt) : Shape(saldomaAt);
    if (!writePng(argv[3], render(shape, size), size)) {
        std::fprintf(stderr, "ks_icons: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
