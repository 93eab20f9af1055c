#pragma once
// A wall chart of a person's descendants: a box for each, with the name, the dates of birth
// and death and the spouse; each generation in a row and in its colour of the branch report,
// the parent centred over its children in the order of the child list.
#include <cstddef>
#include <optional>
#include <string>

#include "core/program_state.h"
#include "exchange/chart_scene.h"
#include "exchange/chart_text.h"
#include "tree/nodes.h"

namespace exchange {

struct FamilyChartOptions {
    std::optional<std::string> rootName;  // as typed, UTF-8; the tree's root when none
    std::optional<int> generations;       // the chosen person's counting as the first
    core::Language language = core::Language::english;
    std::string today;  // "4.1.2027", for the heading
};

struct FamilyChart {
    std::string error;  // empty when the chart was made
    Scene scene;
    std::string rootName;  // UTF-8, without the blanks at its end
    std::size_t persons = 0, living = 0, generations = 0;
};

inline constexpr double chartNameSize = 10;  // points, the names in the boxes

FamilyChart familyChart(const tree::PersonNode& treeRoot, const FamilyChartOptions& options,
                        TextMeter& meter);

// The colour the text screen shows for one of its 16 colour numbers.
ChartColour consoleColour(int colour);

}  // namespace exchange
