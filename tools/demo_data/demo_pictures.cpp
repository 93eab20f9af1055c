/*
 * Draws three pictures from simple shapes and writes them as PCX files, with a label record beside
 * the farmhouse. Each scene is a function that paints a Canvas from back to front, so moving a
 * call changes what covers what. The canvas holds bare colour numbers; they get their shades when
 * writeDemoPictures() hands the canvas to the PCX writer with the colours of that scene. Numbers
 * and palette therefore have to change together.
 */
#include "demo_pictures.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <vector>

#include "canvas.h"
#include "checked_text.h"
#include "genealogy/photo_labels.h"
#include "pcx_writer.h"

namespace demo {
namespace {

// ---- The farmhouse, 640 x 480 in 16 colours.

namespace farm {
// Each number is a position in the palette below, so both lists must keep the same order: faluRed
// is 4, and entry 4 is {160, 30, 30}.
constexpr std::uint8_t black = 0, deepSky = 1, forest = 2, glass = 3, faluRed = 4, wood = 5,
                       rye = 6, stone = 7, roof = 8, sky = 9, grass = 10, paleSky = 11, brick = 12,
                       flower = 13, sun = 14, white = 15;

const std::array<PaletteColour, 16> palette = {{
    {0, 0, 0},
    {40, 80, 160},
    {20, 100, 40},
    {100, 160, 220},
    {160, 30, 30},
    {120, 70, 40},
    {200, 160, 60},
    {180, 180, 180},
    {90, 90, 100},
    {120, 180, 240},
    {80, 170, 60},
    {170, 220, 252},
    {200, 90, 60},
    {200, 100, 160},
    {252, 232, 120},
    {252, 252, 252},
}};
}  // namespace farm

// `left` and `top` are the corner of the glass, 40 x 50 pixels; the white frame reaches 4 pixels
// further on every side. The frame goes first because the glass is painted over its middle, and
// the bars over the glass.
void window(Canvas& canvas, int left, int top) {
    canvas.rectangle(left - 4, top - 4, left + 43, top + 53, farm::white);
    canvas.rectangle(left, top, left + 39, top + 49, farm::glass);
    canvas.rectangle(left + 18, top, left + 21, top + 49, farm::white);
    canvas.rectangle(left, top + 23, left + 39, top + 26, farm::white);
}

Canvas farmhouse() {
    using namespace farm;
    // The grass is the background, so whatever no later shape covers remains yard. The sky ends at
    // row 244 and the forest reaches row 249, which hides the seam between them.
    Canvas canvas(640, 480, grass);
    canvas.rectangle(0, 0, 639, 59, deepSky);
    canvas.rectangle(0, 60, 639, 149, sky);
    canvas.rectangle(0, 150, 639, 244, paleSky);
    canvas.disc(520, 80, 34, sun);
    canvas.polygon({{0, 250},
                    {0, 205},
                    {70, 190},
                    {150, 212},
                    {240, 196},
                    {330, 220},
                    {420, 192},
                    {520, 214},
                    {600, 198},
                    {639, 208},
                    {639, 250}},
                   forest);
    canvas.polygon({{380, 262}, {639, 250}, {639, 479}, {430, 479}}, rye);
    // The furrows start further right as they come nearer, from x = 401 at row 270 to x = 440 at
    // row 466, which keeps them inside the slanting left edge of the field.
    for (int y = 270; y < 480; y += 14) canvas.line({400 + (y - 262) / 5, y}, {639, y - 4}, wood);
    canvas.polygon({{252, 479}, {338, 479}, {300, 382}, {282, 382}}, stone);
    // The red house with its white corners, its roof and chimney, three windows and a door.
    canvas.rectangle(120, 250, 330, 382, faluRed);
    canvas.rectangle(120, 250, 127, 382, white);
    canvas.rectangle(323, 250, 330, 382, white);
    canvas.polygon({{100, 254}, {225, 168}, {350, 254}}, roof);
    canvas.rectangle(268, 178, 290, 222, brick);
    for (int left : {142, 262}) window(canvas, left, 280);
    window(canvas, 142 + 60, 280);
    canvas.rectangle(274, 345, 300, 382, wood);
    canvas.rectangle(270, 341, 304, 344, white);
    // The step of 17 is odd, so x changes between even and odd and the two colours alternate: 130
    // is a sun, 147 a flower.
    for (int x = 130; x < 320; x += 17) canvas.disc(x, 388, 4, x % 2 ? flower : sun);
    // The birch: a white trunk with black marks under a round crown.
    canvas.rectangle(430, 200, 442, 402, white);
    // The remainders vary the marks without random numbers. The left end is at most 436 and the
    // right end at least 436, so no mark is empty: row 215 gives 435 to 436, row 238 gives 430 to
    // 439.
    for (int y = 215; y < 400; y += 23) canvas.rectangle(430 + y % 7, y, 436 + y % 5, y + 3, black);
    for (auto [x, y, r] :
         std::vector<std::array<int, 3>>{{436, 180, 46}, {404, 212, 30}, {468, 210, 32}})
        canvas.disc(x, y, r, grass);
    for (auto [x, y] :
         std::vector<Point>{{420, 170}, {450, 195}, {398, 220}, {472, 222}, {440, 150}})
        canvas.disc(x, y, 9, forest);
    // A fence across the front of the yard.
    for (int y : {404, 424}) canvas.rectangle(0, y, 639, y + 2, wood);
    for (int x = 10; x < 640; x += 40) canvas.rectangle(x, 396, x + 4, 440, wood);
    return canvas;
}

// ---- The lake at sunset, 320 x 200 in 256 colours.

namespace lake {
// The ranges must not overlap: sky 0 to 99, water 100 to 149, forest 150, hut 151, sun 152 to 159,
// jetty 160, lamp 161. The numbers above stay black.
constexpr std::uint8_t firstSky = 0, skyShades = 100, firstWater = 100, waterShades = 50,
                       forest = 150, hut = 151, firstSun = 152, sunShades = 8, jetty = 160,
                       lamp = 161;
constexpr int shore = 120;

// Step 0 gives `from` and step `steps - 1` gives `to`, so `steps` must be at least 2. Multiplying
// before dividing keeps the precision: between(24, 252, 50, 100) is 24 + 11400 / 99 = 139.
std::uint8_t between(int from, int to, int step, int steps) {
    return static_cast<std::uint8_t>(from + (to - from) * step / (steps - 1));
}

std::vector<PaletteColour> palette() {
    std::vector<PaletteColour> colours(256, PaletteColour{0, 0, 0});
    for (int i = 0; i < skyShades; ++i)
        colours[firstSky + i] = {between(24, 252, i, skyShades), between(24, 140, i, skyShades),
                                 between(88, 60, i, skyShades)};
    for (int i = 0; i < waterShades; ++i)
        colours[firstWater + i] = {between(180, 8, i, waterShades),
                                   between(100, 20, i, waterShades),
                                   between(48, 64, i, waterShades)};
    colours[forest] = {8, 28, 20};
    colours[hut] = {40, 16, 16};
    for (int i = 0; i < sunShades; ++i)
        colours[firstSun + i] = {252, between(248, 160, i, sunShades),
                                 between(200, 40, i, sunShades)};
    colours[jetty] = {88, 60, 36};
    colours[lamp] = {252, 200, 80};
    return colours;
}

// The top of the forest across the lake, between corner points.
int treeLine(int x) {
    // The points must run from left to right, as the first one not left of x ends the stretch
    // used. For x = 45 that is (30, 85) to (60, 95), giving 85 + 15 * 10 / 30 = 90.
    static const Point points[] = {{0, 92},   {30, 85},   {60, 95},  {90, 80},  {130, 98},
                                   {170, 88}, {200, 100}, {240, 92}, {280, 84}, {319, 96}};
    for (std::size_t i = 0; i + 1 < std::size(points); ++i)
        if (x <= points[i + 1].x)
            return points[i].y + (x - points[i].x) * (points[i + 1].y - points[i].y) /
                                     (points[i + 1].x - points[i].x);
    return points[std::size(points) - 1].y;
}
}  // namespace lake

Canvas lakeAtSunset() {
    using namespace lake;
    Canvas canvas(320, 200, 0);
    for (int y = 0; y < shore; ++y)
        canvas.rectangle(0, y, 319, y,
                         static_cast<std::uint8_t>(firstSky + y * (skyShades - 1) / (shore - 1)));
    // Painted here instead of with disc() because the colour depends on the squared distance from
    // the centre: 152 in the middle, 159 where it reaches 324. The forest comes afterwards and
    // hides the lower part of the sun.
    for (int y = -18; y <= 18; ++y)
        for (int x = -18; x <= 18; ++x)
            if (x * x + y * y <= 18 * 18)
                canvas.set(230 + x, 86 + y,
                           static_cast<std::uint8_t>(firstSun + (x * x + y * y) * (sunShades - 1) /
                                                                    (18 * 18)));
    for (int x = 0; x < 320; ++x) {
        // Over nine columns the height taken off runs 0, 2, 4, 6, 8, 6, 4, 2, 0, which makes one
        // pointed tip.
        const int top = treeLine(x) - (x % 9 < 4 ? x % 9 : 8 - x % 9) * 2;  // spruce tips
        for (int y = top; y < shore; ++y) canvas.set(x, y, forest);
    }
    for (int y = shore; y < 200; ++y) {
        // The ripple adds one shade in every other group of three rows. The gradient itself stops
        // at 48, hence `waterShades - 2`, so the sum stays within the 50 shades of water.
        const int ripple = (y / 3) % 2;
        canvas.rectangle(
            0, y, 319, y,
            static_cast<std::uint8_t>(firstWater + (y - shore) * (waterShades - 2) / 79 + ripple));
        const int half = 16 - (y - shore) / 6;  // the sun's path on the water narrows
        // Leaving out every third row lets the water show through as stripes.
        if (half > 0 && y % 3 != 0) canvas.rectangle(230 - half, y, 230 + half, y, firstSun + 3);
    }
    // The sauna on the near shore, with its lamp lit, and the jetty.
    canvas.rectangle(24, 104, 60, 124, hut);
    canvas.polygon({{18, 105}, {42, 90}, {66, 105}}, hut);
    canvas.rectangle(30, 110, 36, 115, lamp);
    canvas.rectangle(60, 121, 118, 124, jetty);
    for (int x = 64; x < 118; x += 12) canvas.rectangle(x, 125, x + 1, 132, jetty);
    return canvas;
}

// ---- The emigrant ship, 640 x 200 in two colours.

Canvas emigrantShip() {
    constexpr std::uint8_t dark = 0, light = 1;
    Canvas canvas(640, 200, dark);
    canvas.disc(560, 34, 18, light);
    canvas.disc(568, 30, 16, dark);  // a crescent
    // Each wave is a zigzag 24 wide and 3 high. The last ones run past the right and lower edges,
    // where set() drops the points.
    for (int y = 150; y < 200; y += 7)
        for (int x = 0; x < 640; x += 24)
            canvas.line({x, y + 3}, {x + 12, y}, light),
                canvas.line({x + 12, y}, {x + 24, y + 3}, light);
    canvas.polygon({{140, 136}, {520, 136}, {486, 172}, {176, 172}}, light);
    for (int x = 200; x < 480; x += 26) canvas.disc(x, 150, 3, dark);
    canvas.rectangle(150, 140, 510, 141, dark);
    for (int mast : {240, 330, 420}) {
        canvas.rectangle(mast - 1, 24, mast + 1, 136, light);
        for (int sail = 0; sail < 3; ++sail) {
            // The sails start at rows 34, 64 and 94 with half widths 34, 30 and 26. The widest
            // feet beside the funnel end at x = 364 and 386, which leaves just enough room for it
            // at 368 to 384.
            const int top = 34 + sail * 30, half = 34 - sail * 4;
            canvas.polygon({{mast - half + 4, top},
                            {mast + half - 4, top},
                            {mast + half, top + 24},
                            {mast - half, top + 24}},
                           light);
            canvas.line({mast, top}, {mast, top + 24}, dark);
        }
    }
    canvas.rectangle(368, 70, 384, 136, light);  // the funnel, with its black band
    canvas.rectangle(368, 78, 384, 84, dark);
    for (int i = 0; i < 5; ++i) canvas.disc(392 + i * 18, 60 - i * 7, 6 + i * 2, light);
    canvas.polygon({{140, 136}, {128, 110}, {150, 116}}, light);  // the flag at the stern
    return canvas;
}

// ---- The farmhouse's texts, placed where the pointer shows them.

genealogy::PhotoLabels farmhouseLabels() {
    struct Placed {
        const char* text;
        int x, y;
    };
    // The points are pixels of farmhouse(), so a shape that moves there needs its label moved
    // here. The first text fills the limit of 40 exactly: the length is measured after conversion,
    // when each ä is one byte instead of two.
    const Placed placed[] = {
        {"Pihlajamäen päärakennus, rakennettu 1860", 225, 320},
        {"Heikin istuttama koivu", 436, 190},
        {"Tie kylään ja kirkolle", 296, 440},
        {"Ruispelto / the rye field", 540, 360},
    };
    genealogy::PhotoLabels labels = genealogy::freeLabels();
    for (const Placed& label : placed)
        genealogy::storeLabel(labels, checkedCp437(label.text, 40), label.x, label.y);
    return labels;
}

bool writeBytes(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the system from changing line-end bytes inside the picture data. The flush
    // makes a late write error visible before success is reported, and a file that did not open
    // fails the same test.
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.flush()) return true;
    std::cerr << "ks_demo_data: cannot write " << path << "\n";
    return false;
}

}  // namespace

bool writeDemoPictures(const std::string& folder) {
    // The labels are built first, so a faulty text ends the program before any of these files is
    // written. The chain below stops at the first failure and leaves the files already written in
    // place.
    const genealogy::LabelRecord labels = genealogy::toLabelRecord(farmhouseLabels());
    return writeBytes(folder + "/TALO.PCX", pcxOf16Colours(farmhouse(), farm::palette)) &&
           writeBytes(folder + "/TALO.nim", std::string(labels.begin(), labels.end())) &&
           writeBytes(folder + "/JARVI.PCX", pcxOf256Colours(lakeAtSunset(), lake::palette())) &&
           writeBytes(folder + "/LAIVA.PCX",
                      pcxOf2Colours(emigrantShip(), {0, 0, 0}, {252, 252, 168}));
}

}  // namespace demo
