/*
 * Stores and looks up rectangles by area number with the number checked, cuts them to a screen,
 * and finds the area under a point by a linear search.
 */
#include "view/area_table.h"

#include <algorithm>

namespace view {

void AreaTable::set(int number, Area area) {
    if (number >= 0 && number <= lastArea()) areas_[number] = area;
}

std::optional<Area> AreaTable::at(int number) const {
    if (number < 0 || number > lastArea()) return std::nullopt;
    return areas_[number];
}

void AreaTable::clipTo(Extent screen) {
    for (std::optional<Area>& area : areas_) {
        if (!area) continue;
        // A rectangle beyond the edge is not emptied but shrinks onto it: with maxX 719, x1 730
        // and x2 760 both become 719.
        area->x1 = std::clamp(area->x1, 0, screen.maxX);
        area->x2 = std::clamp(area->x2, 0, screen.maxX);
        area->y1 = std::clamp(area->y1, 0, screen.maxY);
        area->y2 = std::clamp(area->y2, 0, screen.maxY);
    }
}

int AreaTable::hit(int x, int y, int first, int last, int allowanceX, int noHit) const {
    for (int number = first; number <= last && number <= lastArea(); ++number) {
        const std::optional<Area>& area = areas_[number];
        if (!area) continue;
        // With x1 10, x2 20 and an allowance of 3, x from 7 to 23 hits.
        if (area->x1 - allowanceX <= x && x <= area->x2 + allowanceX && area->y1 <= y &&
            y <= area->y2)
            return number;
    }
    return noHit;
}

}  // namespace view
