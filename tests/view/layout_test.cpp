/*
 * Compares the areas of both views with pixel rectangles for a 640 x 480 screen, checks that areas
 * stay on the screen in other modes, and tests how a point is matched to an area. The geometry
 * functions turn an extent into metrics and an AreaTable indexed by area number; expectAreas looks
 * up chosen numbers in it, while expectOnScreen goes through the whole table. A number without an
 * area yields an empty optional.
 */
#include <gtest/gtest.h>

#include "view/five_branch_layout.h"
#include "view/nine_branch_layout.h"

namespace view {

// GoogleTest finds PrintTo by argument-dependent lookup, so it stands in Area's namespace and not
// in the unnamed one below.
void PrintTo(const Area& area, std::ostream* out) {
    *out << "(" << area.x1 << ".." << area.x2 << ", " << area.y1 << ".." << area.y2 << ")";
}

namespace {

struct AreaCase {
    int number;
    Area area;
};

void expectAreas(const AreaTable& table, std::initializer_list<AreaCase> cases) {
    for (const AreaCase& c : cases) {
        SCOPED_TRACE("area " + std::to_string(c.number));
        // A failed ASSERT returns from this function, which keeps the next line from reading an
        // empty optional; the calling test goes on.
        ASSERT_TRUE(table.at(c.number).has_value());
        EXPECT_EQ(*table.at(c.number), c.area);
    }
}

// An Extent holds the greatest coordinates, not the size.
constexpr Extent vga{639, 479};

// Widths and heights are differences of the bounds: 378 - 264 = 114. Neighbouring boxes of a row
// start boxWidth + gap = 129 apart, so area 102 begins at 6 + 2 * 129 = 264. Grandchild areas
// begin one unit below their child, at 133 + 9 = 142, and end tallHeight lower, at 261.
TEST(NineBranchLayout, AreasOfTheVgaScreen) {
    NineBranchGeometry geometry = nineBranchGeometry(vga, vga, false);
    EXPECT_EQ(geometry.metrics.boxWidth, 114);
    EXPECT_EQ(geometry.metrics.gap, 15);
    EXPECT_EQ(geometry.metrics.boxHeight, 34);
    EXPECT_EQ(geometry.metrics.unit, 9);
    EXPECT_EQ(geometry.metrics.tallHeight, 119);
    EXPECT_EQ(geometry.metrics.grandchildWidth, 12);
    expectAreas(geometry.areas, {
                                    {105, {264, 378, 0, 34}},
                                    {100, {6, 120, 47, 81}},
                                    {102, {264, 378, 47, 81}},
                                    {104, {522, 636, 47, 81}},
                                    {6, {71, 185, 99, 133}},
                                    {9, {458, 572, 99, 133}},
                                    {60, {71, 83, 142, 261}},
                                    {67, {176, 188, 142, 261}},
                                    {1, {6, 120, 274, 308}},
                                    {5, {522, 636, 274, 308}},
                                    {10, {6, 18, 317, 436}},
                                    {57, {627, 639, 317, 436}},
                                    {106, {0, 31, 459, 479}},
                                    {107, {36, 99, 459, 479}},
                                    {108, {103, 166, 459, 479}},
                                    {114, {505, 568, 459, 479}},
                                    {99, {576, 639, 459, 479}},
                                });
}

// The bookmark areas start 64 columns apart, and the last ends at 255, short of the parent area at
// 264.
TEST(NineBranchLayout, OnlySaldomaHasBookmarkAreasLeftOfTheParent) {
    EXPECT_FALSE(nineBranchGeometry(vga, vga, false).areas.at(115));
    NineBranchGeometry geometry = nineBranchGeometry(vga, vga, true);
    expectAreas(geometry.areas, {{115, {6, 63, 0, 34}},
                                 {116, {70, 127, 0, 34}},
                                 {117, {134, 191, 0, 34}},
                                 {118, {198, 255, 0, 34}}});
    EXPECT_FALSE(geometry.areas.at(119));
    EXPECT_FALSE(geometry.areas.at(120));
}

// The first extent lays out the nodes, the second the buttons: the parent box shrinks from 114 to
// 96 wide, while area 99 keeps its place.
TEST(NineBranchLayout, TheWhiteStateShrinksTheNodesButNotTheButtons) {
    NineBranchGeometry geometry = nineBranchGeometry({539, 414}, vga, false);
    expectAreas(geometry.areas, {{105, {224, 320, 0, 29}}, {99, {576, 639, 459, 479}}});
}

TEST(NineBranchLayout, GrandchildAreasEndingInEightOrNineAreEmpty) {
    NineBranchGeometry geometry = nineBranchGeometry(vga, vga, true);
    for (int number = 18; number <= 99; number += 10) {
        EXPECT_FALSE(geometry.areas.at(number)) << number;
        // After 98 comes 99, the number of the exit button, which does have an area.
        if (number + 1 != nineArea::exit) {
            EXPECT_FALSE(geometry.areas.at(number + 1)) << number + 1;
        }
    }
    // Nothing lies at the origin either, so a click there hits nothing.
    EXPECT_EQ(geometry.areas.hit(0, 0, 1, 120, 2, nineArea::none), nineArea::none);
}

// Rows start boxHeight + rowGap = 58 apart, hence 58, 116, 174 and 232. Seven grandchild areas
// stand under a child, 17 columns apart: area 27 begins at 8 + 6 * 17 = 110, and area 28 opens the
// next child's group at 136.
TEST(FiveBranchLayout, AreasOfTheVgaScreen) {
    FiveBranchGeometry geometry = fiveBranchGeometry(vga);
    EXPECT_EQ(geometry.metrics.boxWidth, 115);
    EXPECT_EQ(geometry.metrics.boxHeight, 39);
    EXPECT_EQ(geometry.metrics.rowGap, 19);
    expectAreas(geometry.areas, {
                                    {1, {8, 123, 0, 39}},
                                    {3, {264, 379, 0, 39}},
                                    {8, {264, 379, 58, 97}},
                                    {13, {264, 379, 116, 155}},
                                    {20, {520, 635, 174, 213}},
                                    {21, {8, 21, 232, 391}},
                                    {27, {110, 123, 232, 391}},
                                    {28, {136, 149, 232, 391}},
                                    {55, {622, 635, 232, 391}},
                                    {56, {559, 639, 449, 479}},
                                    {57, {0, 91, 449, 479}},
                                    {58, {95, 186, 449, 479}},
                                    {60, {285, 376, 449, 479}},
                                });
}

void expectOnScreen(const AreaTable& table, Extent screen) {
    for (int number = 0; number <= table.lastArea(); ++number) {
        std::optional<Area> area = table.at(number);
        if (!area) continue;
        SCOPED_TRACE("area " + std::to_string(number));
        EXPECT_LE(0, area->x1);
        EXPECT_LE(area->x1, area->x2);
        EXPECT_LE(area->x2, screen.maxX);
        EXPECT_LE(0, area->y1);
        EXPECT_LE(area->y1, area->y2);
        EXPECT_LE(area->y2, screen.maxY);
    }
}

// Every adapter's modes; in the nine-branch view also with the node areas on the extent as far
// as the white state lowers it.
TEST(Layouts, EveryAreaLiesOnTheScreen) {
    const Extent screens[] = {{639, 479}, {639, 349}, {639, 399}, {639, 199},
                              {319, 199}, {719, 347}, {719, 349}};
    for (Extent screen : screens) {
        SCOPED_TRACE(std::to_string(screen.maxX) + " x " + std::to_string(screen.maxY));
        expectOnScreen(fiveBranchGeometry(screen).areas, screen);
        // The layout shrinks until a coordinate is no longer positive: {639, 199} is tested with
        // 199, 134, 69 and 4 as the greatest y.
        for (Extent layout = screen; layout.maxX > 0 && layout.maxY > 0;
             layout = {layout.maxX - 100, layout.maxY - 65})
            expectOnScreen(nineBranchGeometry(layout, screen, true).areas, screen);
    }
}

// hit takes x, y, the first and last number tested, the allowance on x and the result for a miss.
// With allowance 2, area 2 reaches from 8 to 22 and area 4 from 19 to 32, so x = 22 lies in both.
TEST(AreaTable, HitTakesTheFirstAreaInAscendingOrderWithTheAllowance) {
    AreaTable table(5);
    table.set(2, {10, 20, 0, 10});
    table.set(4, {21, 30, 0, 10});
    EXPECT_EQ(table.hit(20, 5, 1, 5, 0, 99), 2);
    EXPECT_EQ(table.hit(21, 5, 1, 5, 0, 99), 4);
    EXPECT_EQ(table.hit(22, 5, 1, 5, 2, 99), 2);  // both hold it; 2 comes first
    EXPECT_EQ(table.hit(8, 5, 1, 5, 2, 99), 2);
    EXPECT_EQ(table.hit(7, 5, 1, 5, 2, 99), 99);
    EXPECT_EQ(table.hit(15, 11, 1, 5, 2, 99), 99);  // no allowance on y
    EXPECT_EQ(table.hit(25, 5, 1, 3, 0, 99), 99);   // area 4 lies past the last tested
}

}  // namespace
}  // namespace view
