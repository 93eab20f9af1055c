#pragma once
// Rectangles whose areas are in proportion to given weights and whose sides are as near to
// squares as the squarified layout of Bruls, Huizing and van Wijk makes them: the weights from
// the largest down, laid in rows along the shorter side of what is left, a row growing while
// that makes its worst aspect ratio no worse.
#include <span>
#include <vector>

#include "exchange/chart_scene.h"

namespace exchange {

// One rectangle for each weight, in the order of the weights, together filling `area`; a
// weight of 0 or below, or that is no number, gets an empty rectangle at the area's corner.
std::vector<ChartRect> squarified(std::span<const double> weights, const ChartRect& area);

}  // namespace exchange
