/*
 * Lays out a chart of a person's descendants as a scene of boxes, lines and texts. One preorder
 * walk collects the persons with their texts and measured widths; the tidy tree layout then turns
 * widths and parents into horizontal centres, while the row follows from the depth alone. Persons
 * are known by their index in that walk, which links the list, the layout and the centres, so the
 * list must keep its order. The heading is made after the walk because it shows the counts, and
 * the scene is filled last, when all sizes are known.
 */
#include "exchange/family_chart.h"

#include <algorithm>
#include <vector>

#include "core/name_case.h"
#include "exchange/outside_text.h"
#include "exchange/tidy_tree.h"
#include "genealogy/person_text.h"
#include "platform/video.h"
#include "shell/list_writer.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

using tree::PersonNode;

constexpr double lineSize = 8;  // the dates and the spouse
constexpr double padding = 4;
constexpr double siblingGap = 8;
constexpr double rowGap = 26;
constexpr double chartMargin = 20;
constexpr double headingSize = 16, countSize = 10;
constexpr ChartColour black{0, 0, 0}, lineGrey{90, 90, 90};
const char* const deathMark = "*";
const char* const spouseMark = "\u221E ";  // the sign of a marriage

// The text screen's colour, lightened for the fill of a box on white paper.
ChartColour boxFill(ChartColour colour) {
    // Keeps 35 % of the distance from white: 255 stays 255, and 0 becomes 165.
    auto light = [](std::uint8_t component) {
        return static_cast<std::uint8_t>(255 - (255 - component) * 0.35);
    };
    return {light(colour.red), light(colour.green), light(colour.blue)};
}

ChartColour boxEdge(ChartColour colour) {
    // Darkens to 70 %, with the fraction cut off: 255 becomes 178.
    auto dark = [](std::uint8_t component) { return static_cast<std::uint8_t>(component * 0.7); };
    return {dark(colour.red), dark(colour.green), dark(colour.blue)};
}

std::string fieldText(std::string_view cp437) {
    return glyphsAsUtf8(withoutOuterBlanks(cp437));
}

// The bytes of a field up to its text length. The view points into the node, so it must not
// outlive it.
template <typename Field>
std::string_view bytesOf(const Field& field) {
    return {reinterpret_cast<const char*>(field.bytes.data()), field.textLength()};
}

// "5.3.1850 – 2.1.1920" for a person who has died, the date of birth alone for one living.
std::string datesOf(const PersonNode& person) {
    const std::string born = fieldText(bytesOf(person.dateOfBirth));
    if (genealogy::isLiving(person)) return born;
    const std::string died = fieldText(bytesOf(person.dateOfDeath));
    // A missing date of birth leaves the dash in front, so that the date of death cannot be taken
    // for a birth.
    return born.empty() ? "\u2013 " + died : born + " \u2013 " + died;
}

// The spouse, or else the other parent that the person's first child names.
std::string partnerOf(const PersonNode& person) {
    // Empty when neither name is known; the marriage sign is then left out as well, and the line
    // in the box is not drawn.
    std::string partner = fieldText(core::nameFieldView(person.spouseName));
    if (partner.empty() && person.firstChild)
        partner = fieldText(core::nameFieldView(person.firstChild->otherParentName));
    return partner.empty() ? partner : spouseMark + partner;
}

std::string upperCased(std::string_view cp437) {
    std::string upper(cp437);
    for (char& character : upper)
        character =
            static_cast<char>(core::upperCasedNameCharacter(static_cast<std::uint8_t>(character)));
    return upper;
}

const PersonNode* personNamed(const PersonNode& treeRoot, const std::string& utf8) {
    // The wanted name is brought to the tree's own form, CP437 in capitals without outer blanks,
    // and then compared whole. A part of a name does not match, and of several persons with the
    // same name the first in preorder is taken.
    const std::string wanted = upperCased(withoutOuterBlanks(toCp437ClosestLetters(utf8)));
    return tree::findPreorder(&treeRoot, [&](const PersonNode& person) {
        return upperCased(withoutOuterBlanks(core::nameFieldView(person.name))) == wanted;
    });
}

// The parent is an index into the list of persons, not a pointer, and is noParent for the root of
// the chart. The three text widths are measured once and used again when the texts are placed.
struct ChartPerson {
    const PersonNode* node;
    std::uint32_t parent;
    int depth;
    std::string name, dates, partner;
    double nameWidth = 0, datesWidth = 0, partnerWidth = 0;
    double width = 0;  // of the box
};

struct Heading {
    std::string title, counts;
};

// Reads the counts from the chart, so it must be called after the walk has filled them. The number
// of generations is shown only when the options limit it, and it is the number charted, which may
// be less than the limit.
Heading headingOf(const FamilyChart& chart, const FamilyChartOptions& options) {
    const bool finnish = options.language == core::Language::finnish;
    Heading heading;
    heading.title = (finnish ? "J\u00e4lkel\u00e4iset alenevissa polvissa/ " : "descendants/ ") +
                    chart.rootName;
    heading.counts = (finnish ? "Yht: " : "count: ") + std::to_string(chart.persons) +
                     (finnish ? "  josta elossa: " : "   alive: ") + std::to_string(chart.living);
    if (options.generations)
        heading.counts +=
            (finnish ? "   polvia: " : "   generations: ") + std::to_string(chart.generations);
    heading.counts += "   " + options.today;
    return heading;
}

}  // namespace

ChartColour consoleColour(int colour) {
    const platform::Rgb rgb = platform::Video::defaultTextColour(colour);
    return {rgb.red, rgb.green, rgb.blue};
}

FamilyChart familyChart(const PersonNode& treeRoot, const FamilyChartOptions& options,
                        TextMeter& meter) {
    FamilyChart chart;
    const PersonNode* root = &treeRoot;
    if (options.rootName) {
        root = personNamed(treeRoot, *options.rootName);
        if (!root) {
            // The caller has to look at the error first: the chart returned here has no persons
            // and an empty scene.
            chart.error = "no person is named " + withoutControls(*options.rootName);
            return chart;
        }
    }
    chart.rootName = fieldText(core::nameFieldView(root->name));
    // 0 means no limit.
    const int deepest = options.generations ? *options.generations : 0;
    std::vector<ChartPerson> persons;
    // In preorder the parent of a person is the one last placed one level up. After a root (0), a
    // child (1) and a grandchild (2), the next person at depth 1 finds index 0 at depth 0 and so
    // gets the root as parent.
    std::vector<std::uint32_t> lastAtDepth;  // the person last placed at each depth
    // Includes the blank after the star. The same width is added to the box and to the start of
    // the name, so the two must change together.
    const double deathMarkWidth = meter.width(std::string(deathMark) + " ", chartNameSize, true);
    tree::walkPreorderWithDepthUntil(root, [&](const PersonNode& person, int depth) {
        // A limit of 2 keeps depths 0 and 1. Returning false does not end the walk, it only leaves
        // this person out; those left out are not in the counts either.
        if (deepest && depth >= deepest) return false;
        ChartPerson placed{&person,         depth ? lastAtDepth[depth - 1] : noParent,
                           depth,           fieldText(core::nameFieldView(person.name)),
                           datesOf(person), partnerOf(person)};
        placed.nameWidth = meter.width(placed.name, chartNameSize, true);
        placed.datesWidth = meter.width(placed.dates, lineSize, false);
        placed.partnerWidth = meter.width(placed.partner, lineSize, false);
        // The widest of the three lines with padding on both sides. A name of 50 with a star of 7
        // gives 57 + 8 = 65, and the lower bound of 30 makes no box narrower than 38.
        placed.width =
            std::max({placed.nameWidth + (genealogy::isLiving(person) ? 0 : deathMarkWidth),
                      placed.datesWidth, placed.partnerWidth, 30.0}) +
            2 * padding;
        // Cuts off the entries of deeper levels, which belong to a branch that is finished, or
        // adds one entry when the walk goes a level down.
        lastAtDepth.resize(depth + 1);
        // Taken before the person is added, so the size of the list is the index the person is
        // about to get.
        lastAtDepth[depth] = static_cast<std::uint32_t>(persons.size());
        chart.generations = std::max<std::size_t>(chart.generations, depth + 1);
        if (genealogy::isLiving(person)) ++chart.living;
        persons.push_back(std::move(placed));
        return false;
    });
    chart.persons = persons.size();

    // Widths and parents are filled in the order of the persons, so that centre number n belongs
    // to person number n.
    TidyTree layout;
    layout.widths.reserve(persons.size());
    layout.parents.reserve(persons.size());
    for (const ChartPerson& person : persons) {
        layout.widths.push_back(person.width);
        layout.parents.push_back(person.parent);
    }
    const std::vector<double> centres = tidyCentres(layout, siblingGap);

    const Heading heading = headingOf(chart, options);
    const double nameLine = meter.ascent(chartNameSize) + meter.descent(chartNameSize);
    const double smallLine = meter.ascent(lineSize) + meter.descent(lineSize);
    // Room for the name and two small lines, even when the dates or the partner are empty: boxes
    // of one height keep each generation in one straight row.
    const double boxHeight = 2 * padding + nameLine + 2 * smallLine;
    const double top = chartMargin + meter.ascent(headingSize) + meter.descent(headingSize) +
                       meter.ascent(countSize) + meter.descent(countSize) + rowGap;
    Scene& scene = chart.scene;
    scene.boxesApart = true;
    double right = 0;
    // The right edge is the largest over all boxes, since the last person in preorder need not
    // stand furthest to the right.
    for (std::size_t at = 0; at < persons.size(); ++at)
        right = std::max(right, centres[at] + persons[at].width / 2);
    const double titleWidth = meter.width(heading.title, headingSize, true);
    const double countsWidth = meter.width(heading.counts, countSize, false);
    scene.width = std::max({right, titleWidth, countsWidth}) + 2 * chartMargin;
    // Each generation adds a box and a gap, and the gap after the last row is taken off again:
    // three generations have three boxes and two gaps.
    scene.height = top + chart.generations * (boxHeight + rowGap) - rowGap + chartMargin;
    scene.addText(chartMargin, chartMargin + meter.ascent(headingSize), heading.title, headingSize,
                  titleWidth, true, black);
    scene.addText(chartMargin,
                  chartMargin + meter.ascent(headingSize) + meter.descent(headingSize) +
                      meter.ascent(countSize),
                  heading.counts, countSize, countsWidth, false, black);

    auto boxTop = [&](int depth) { return top + depth * (boxHeight + rowGap); };
    // The centres do not include the margin, so whatever is placed by them has to go through this
    // function.
    auto centreX = [&](std::size_t at) { return chartMargin + centres[at]; };
    // The lines from each parent down to its children: one down from the parent, one across
    // over the children, and one down to each child.
    std::vector<std::uint32_t> firstChild(persons.size(), noParent),
        lastChild(persons.size(), noParent);
    // Starts at 1 because the root has no parent, and noParent would be no valid index. Children
    // come in order, so the first one seen stays and the last one overwrites those before it.
    for (std::uint32_t at = 1; at < persons.size(); ++at) {
        const std::uint32_t parent = persons[at].parent;
        if (firstChild[parent] == noParent) firstChild[parent] = at;
        lastChild[parent] = at;
    }
    for (std::uint32_t at = 0; at < persons.size(); ++at) {
        if (firstChild[at] == noParent) continue;
        const double bottom = boxTop(persons[at].depth) + boxHeight;
        const double middle = bottom + rowGap / 2;
        scene.addLine({{centreX(at), bottom}, {centreX(at), middle}}, lineGrey, 0.8);
        // An only child needs no line across: it would run from a point to itself.
        if (firstChild[at] != lastChild[at])
            scene.addLine({{centreX(firstChild[at]), middle}, {centreX(lastChild[at]), middle}},
                          lineGrey, 0.8);
    }
    for (std::uint32_t at = 1; at < persons.size(); ++at) {
        const double childTop = boxTop(persons[at].depth);
        // Begins half a gap above the box, the height at which the parent's line ends, so the
        // parts meet. The root has no such line.
        scene.addLine({{centreX(at), childTop - rowGap / 2}, {centreX(at), childTop}}, lineGrey,
                      0.8);
    }
    for (std::size_t at = 0; at < persons.size(); ++at) {
        const ChartPerson& person = persons[at];
        // The colour follows the depth in the chart, so a chart that starts at a named person
        // gives that person the colour of the first generation.
        const ChartColour colour = consoleColour(shell::generationColour(person.depth));
        const double left = centreX(at) - person.width / 2, y = boxTop(person.depth);
        scene.addBox({left, y, person.width, boxHeight}, boxFill(colour), boxEdge(colour), 0.8);
        double x = left + padding;
        // Texts are placed by their baseline, so the ascent is added to the top of each line.
        const double nameBaseline = y + padding + meter.ascent(chartNameSize);
        if (!genealogy::isLiving(*person.node)) {
            // The views mark a person who has died with a red star before the name.
            scene.addText(x, nameBaseline, deathMark, chartNameSize,
                          meter.width(deathMark, chartNameSize, true), true, consoleColour(4));
            x += deathMarkWidth;
        }
        scene.addText(x, nameBaseline, person.name, chartNameSize, person.nameWidth, true, black);
        const double datesBaseline = y + padding + nameLine + meter.ascent(lineSize);
        if (!person.dates.empty())
            scene.addText(left + padding, datesBaseline, person.dates, lineSize, person.datesWidth,
                          false, black);
        if (!person.partner.empty())
            scene.addText(left + padding, datesBaseline + smallLine, person.partner, lineSize,
                          person.partnerWidth, false, black);
    }
    return chart;
}

}  // namespace exchange
