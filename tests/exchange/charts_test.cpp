// The two charts as scenes and as SVG read back: what each box and label says, that nothing
// overlaps or leaves its box, and the odd trees that must still give a sound picture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "accounts/sum_format.h"
#include "exchange/chart_files.h"
#include "exchange/chart_scene.h"
#include "exchange/family_chart.h"
#include "exchange/money_chart.h"
#include "support/account_tree_builder.h"
#include "support/person_links_fixture.h"
#include "support/scratch_directory.h"

namespace exchange {
namespace {

using accounts::testing::AccountTreeBuilder;
using genealogy::testing::Family;
using tree::AccountNode;
using tree::PersonNode;

TextMeter& meter() {
    static TextMeter shared;
    return shared;
}

// The texts of an SVG document, as a reader of it finds them.
std::vector<std::string> svgTexts(const std::string& svg) {
    static const std::regex text("<text[^>]*>([^<]*)</text>");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), text);
         match != std::sregex_iterator(); ++match) {
        std::string value = (*match)[1];
        for (const auto& [entity, character] : std::vector<std::pair<std::string, std::string>>{
                 {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
            for (std::size_t at; (at = value.find(entity)) != std::string::npos;)
                value.replace(at, entity.size(), character);
        found.push_back(value);
    }
    return found;
}

bool overlap(const ChartRect& a, const ChartRect& b) {
    const double slack = 1e-6;
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
           a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
}

bool inside(const ChartRect& inner, const ChartRect& outer) {
    const double slack = 1e-6;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Every text but the heading's lies in a box, and no two boxes overlap.
void expectTidy(const Scene& scene, std::size_t headingTexts) {
    for (std::size_t a = 0; a < scene.boxes.size(); ++a)
        for (std::size_t b = a + 1; b < scene.boxes.size(); ++b)
            ASSERT_FALSE(overlap(scene.boxes[a].rect, scene.boxes[b].rect)) << a << " " << b;
    for (std::size_t at = headingTexts; at < scene.texts.size(); ++at) {
        const SceneText& text = scene.texts[at];
        const ChartRect extent{text.x, text.baseline - meter().ascent(text.size), text.width,
                               meter().ascent(text.size) + meter().descent(text.size)};
        bool boxed = false;
        for (const SceneBox& box : scene.boxes) boxed = boxed || inside(extent, box.rect);
        EXPECT_TRUE(boxed) << scene.textOf(text);
    }
}

struct Household {
    Family family;
    PersonNode* root;
    Household() {
        root = family.add(nullptr, "AATU AHO");
        root->dateOfBirth.set("3.2.1850");
        root->dateOfDeath.set("9.9.1920");
        root->spouseName = core::toNameField("ANNA AHO");
        PersonNode* eino = family.add(root, "EINO AHO");
        eino->dateOfBirth.set("1.1.1880");
        PersonNode* lyyli = family.add(root, "LYYLI \x8E\x94K\x86");  // ÄöKå in code page 437
        PersonNode* child = family.add(eino, "TOINI AHO");
        child->otherParentName = core::toNameField("VIKTOR LIND");
        family.add(lyyli, "<&> \"QUOTED\"");
        family.add(lyyli, "ANNIKKI \x8E\x94K\x86");
    }
};

TEST(FamilyChart, ShowsEveryPersonOnceWithDatesAndSpouseInTidyBoxes) {
    Household house;
    const FamilyChart chart = familyChart(
        *house.root, {std::nullopt, std::nullopt, core::Language::english, "4.1.2027"}, meter());
    ASSERT_TRUE(chart.error.empty()) << chart.error;
    EXPECT_EQ(chart.persons, 6u);
    EXPECT_EQ(chart.living, 5u);
    EXPECT_EQ(chart.generations, 3u);
    EXPECT_EQ(chart.scene.boxes.size(), 6u);
    const std::vector<std::string> texts = svgTexts(svgOfScene(chart.scene, "chart"));
    std::map<std::string, int> seen;
    for (const std::string& text : texts) ++seen[text];
    EXPECT_EQ(texts[0], "descendants/ AATU AHO");
    EXPECT_EQ(texts[1], "count: 6   alive: 5   4.1.2027");
    for (const char* name : {"AATU AHO", "EINO AHO", "LYYLI \u00C4\u00F6K\u00E5", "TOINI AHO",
                             "<&> \"QUOTED\"", "ANNIKKI \u00C4\u00F6K\u00E5"})
        EXPECT_EQ(seen[name], 1) << name;
    EXPECT_EQ(seen["3.2.1850 \u2013 9.9.1920"], 1);  // a person who has died
    EXPECT_EQ(seen["1.1.1880"], 1);                  // one living
    EXPECT_EQ(seen["*"], 1);                         // the mark of the one who has died
    EXPECT_EQ(seen["\u221E ANNA AHO"], 1);           // the spouse
    EXPECT_EQ(seen["\u221E VIKTOR LIND"], 1);        // the other parent of Eino's child
    expectTidy(chart.scene, 2);
}

TEST(FamilyChart, StartsAtTheNamedPersonAndStopsAtTheGenerationsAsked) {
    Household house;
    FamilyChartOptions options{"lyyli \u00e4\u00f6k\u00e5", 1, core::Language::finnish, "1.2.2027"};
    FamilyChart chart = familyChart(*house.root, options, meter());
    ASSERT_TRUE(chart.error.empty()) << chart.error;
    EXPECT_EQ(chart.persons, 1u);
    EXPECT_EQ(chart.scene.textOf(chart.scene.texts[0]),
              "J\u00e4lkel\u00e4iset alenevissa polvissa/ LYYLI \u00C4\u00F6K\u00E5");
    EXPECT_EQ(chart.scene.textOf(chart.scene.texts[1]),
              "Yht: 1  josta elossa: 1   polvia: 1   1.2.2027");
    options.generations = 2;
    EXPECT_EQ(familyChart(*house.root, options, meter()).persons, 3u);
    options.rootName = "NOBODY";
    EXPECT_EQ(familyChart(*house.root, options, meter()).error, "no person is named NOBODY");
}

TEST(FamilyChart, DrawsLongChainsWideFamiliesAndWideNames) {
    Family family;
    PersonNode* root = family.add(nullptr, std::string(30, 'W'));
    PersonNode* last = root;
    for (int generation = 1; generation < 20'000; ++generation)
        last = family.add(last, "G" + std::to_string(generation % 10));
    for (int child = 0; child < 2000; ++child) family.add(root, std::string(30, 'M'));
    const FamilyChart chart =
        familyChart(*root, {std::nullopt, std::nullopt, core::Language::english, ""}, meter());
    EXPECT_EQ(chart.persons, 22'000u);
    EXPECT_EQ(chart.generations, 20'000u);
    // The widest box holds its thirty wide letters.
    EXPECT_GE(chart.scene.boxes[0].rect.width,
              meter().width(std::string(30, 'W'), chartNameSize, true));
    for (std::size_t at = 20'000; at + 1 < 22'000; ++at)
        ASSERT_LE(chart.scene.boxes[at].rect.x + chart.scene.boxes[at].rect.width,
                  chart.scene.boxes[at + 1].rect.x);
}

struct Accounts {
    AccountTreeBuilder build;
    AccountNode* root = build.income(nullptr, "KOTI");
    AccountNode* expenses = build.expense(root, "MENOT");
    AccountNode* food = build.expense(expenses, "RUOKA");
    AccountNode* car = build.expense(expenses, "AUTO");
    AccountNode* sales = build.income(car, "MYYNTI");  // income inside an expense account
    AccountNode* income = build.income(root, "TULOT");
    Accounts() {
        build.add(food, "KAUPPA", 1, 10.25)->date.set("3.1");
        build.add(food, "TORI", 2, 5.50)->date.set("20.2.2026");
        build.add(car, "BENSA", 3, 60.00)->date.set("5.1");
        build.add(sales, "ROMU", 4, 100.00)->date.set("no date");
        build.add(income, "PALKKA", 5, 2000.00)->date.set("25.1");
    }
};

TEST(MoneyChart, AreasInProportionToTheSumsWithLabelsExactToTheCent) {
    Accounts books;
    const MoneyChart chart =
        moneyChart(*books.root, {2026, core::Language::english, "4.1.2027"}, meter());
    EXPECT_EQ(chart.accounts, 6u);
    EXPECT_EQ(chart.receipts, 5u);
    EXPECT_EQ(chart.expenseCents, 7575);
    EXPECT_EQ(chart.incomeCents, 210000);  // the sale counts as income, in an area of its own
    EXPECT_EQ(chart.undated, 1u);
    EXPECT_EQ(chart.months, 2u);
    // The program's own sums: the car, an expense account, holds the total of its fuel and
    // of the income account inside it, made negative.
    EXPECT_EQ(accounts::formatSum(books.car->sum), "   -160.00");
    const std::vector<std::string> texts = svgTexts(svgOfScene(chart.scene, "chart"));
    std::map<std::string, int> seen;
    for (const std::string& text : texts) ++seen[text];
    for (const char* label :
         {"RUOKA", "-15.75", "AUTO", "-160.00", "MYYNTI", "100.00", "TULOT", "2000.00"})
        EXPECT_GE(seen[label], 1) << label;
    // The boxes of the accounts, by the labels at their top left corners.
    std::map<std::string, ChartRect> boxes;
    for (std::size_t at = 0; at < chart.scene.boxes.size(); ++at) {
        const ChartRect& rect = chart.scene.boxes[at].rect;
        for (const SceneText& text : chart.scene.texts)
            if (std::fabs(text.x - rect.x - 1.5) < 1e-6 && text.baseline > rect.y &&
                text.baseline < rect.y + 12)
                boxes.emplace(std::string(chart.scene.textOf(text)), rect);
    }
    auto area = [&](const char* title) { return boxes.at(title).width * boxes.at(title).height; };
    // The map is 900 by 560 points; the income side takes its share of it.
    EXPECT_NEAR(area("TULOT") + area("MYYNTI"), 900 * 560 * 210000.0 / 217575, 1e-6);
    EXPECT_NEAR(area("MYYNTI") / area("TULOT"), 100.0 / 2000, 1e-6);
}

TEST(MoneyChart, DrawsTreesOfNothingAndOfNegativeSumsSoundly) {
    AccountTreeBuilder build;
    AccountNode* lone = build.income(nullptr, "ALONE");
    MoneyChart chart = moneyChart(*lone, {2026, core::Language::english, ""}, meter());
    EXPECT_EQ(chart.areasDrawn, 0u);
    EXPECT_EQ(chart.months, 0u);
    EXPECT_GT(chart.scene.height, 0);
    AccountNode* root = build.income(nullptr, "ROOT");
    AccountNode* refunds = build.expense(root, "REFUNDS");
    build.add(refunds, "BACK", 1, -30)->date.set("1.1");
    build.add(refunds, "ZERO", 2, 0)->date.set("2.1");
    AccountNode* kept = build.income(root, "KEPT");
    build.add(kept, "GIFT", 3, 12.5)->date.set("3.1");
    build.add(root, "LOOSE", 4, 7.5)->date.set("4.1");  // a receipt in the root itself
    chart = moneyChart(*root, {2026, core::Language::finnish, ""}, meter());
    EXPECT_EQ(chart.expenseCents, 0);
    EXPECT_EQ(chart.incomeCents, 2000);
    EXPECT_EQ(chart.areasDrawn,
              2u);  // KEPT and the root's own receipts; REFUNDS holds less than nothing
    for (const SceneBox& box : chart.scene.boxes) {
        EXPECT_TRUE(std::isfinite(box.rect.x) && std::isfinite(box.rect.y));
        EXPECT_GE(box.rect.height, 0);
        EXPECT_GE(box.rect.width, 0);
    }
}

// A file may hold entries below entries, accounts below entries and an entry as its root: what
// no account's sum counts is not drawn, and nothing is lost or broken.
TEST(MoneyChart, DrawsWhatLiesBelowEntriesSoundly) {
    AccountTreeBuilder build;
    AccountNode* root = build.add(nullptr, "ENTRY ROOT", 7, 5.0);
    AccountNode* entry = build.add(root, "ENTRY", 1, 10.0);
    build.add(entry, "BELOW AN ENTRY", 2, 3.0);
    AccountNode* account = build.expense(entry, "ACCOUNT BELOW");
    build.add(account, "FUEL", 3, 40.0)->date.set("1.2");
    const MoneyChart chart = moneyChart(*root, {2026, core::Language::english, ""}, meter());
    EXPECT_EQ(chart.receipts, 4u);
    EXPECT_EQ(chart.accounts, 1u);
    EXPECT_EQ(chart.expenseCents, 4000);
    EXPECT_EQ(chart.incomeCents, 1000);  // the entry in the root
}

// Random account trees, now and then with something below an entry: every two rectangles of
// the map lie apart or one inside the other, and every one inside the map.
TEST(MoneyChart, NestsTheAccountsOfRandomTreesWithoutOverlaps) {
    std::mt19937 random(7);
    for (std::size_t size : {1, 10, 300, 3000}) {
        AccountTreeBuilder build;
        std::vector<AccountNode*> accounts{build.income(nullptr, "ROOT")};
        std::uniform_real_distribution<double> amount(-50, 500);
        for (std::size_t made = 1; made < size; ++made) {
            AccountNode* parent = accounts[std::uniform_int_distribution<std::size_t>(
                0, accounts.size() - 1)(random)];
            if (random() % 3 == 0) {
                AccountNode* entry =
                    build.add(parent, "R", static_cast<std::int16_t>(1 + made % 30000),
                              std::round(amount(random) * 100) / 100);
                entry->date.set(std::to_string(1 + made % 28) + "." +
                                std::to_string(1 + made % 12));
                // Now and then something below an entry, as a damaged file may have it.
                if (random() % 20 == 0) accounts.push_back(entry);
            } else {
                accounts.push_back(random() % 2 ? build.expense(parent, "E" + std::to_string(made))
                                                : build.income(parent, "I" + std::to_string(made)));
            }
        }
        const MoneyChart chart =
            moneyChart(*accounts[0], {2026, core::Language::english, ""}, meter());
        const std::size_t mapBoxes = chart.areasDrawn;  // the map's boxes come first
        for (std::size_t a = 0; a < mapBoxes; ++a) {
            const ChartRect& one = chart.scene.boxes[a].rect;
            ASSERT_TRUE(inside(one, {20, 0, chart.scene.width - 40, 1e9})) << size;
            for (std::size_t b = a + 1; b < mapBoxes; ++b) {
                const ChartRect& other = chart.scene.boxes[b].rect;
                ASSERT_TRUE(!overlap(one, other) || inside(one, other) || inside(other, one))
                    << size << ": " << a << " and " << b;
            }
        }
    }
}

// A chain of generations too tall for any paper at names of 6 points is refused with the
// pages it would take, and nothing is written; without a paper it is one page, scaled.
TEST(ChartFiles, RefusesAPosterOfTooManyPagesAndWritesNothing) {
    testsupport::ScratchDirectory scratch;
    Scene tall;
    tall.width = 100;
    tall.height = 6e6;
    tall.addBox({0, 0, 100, 6e6}, {255, 0, 0}, {0, 0, 0}, 1);
    ChartOutput output{paperNamed("A0", false), chartNameSize, "tall"};
    const ChartWritten refused = writeChart(tall, "tall.pdf", ChartFormat::pdf, output);
    EXPECT_NE(refused.error.find("pages of A0 to set its names at 6 points"), std::string::npos)
        << refused.error;
    EXPECT_FALSE(std::filesystem::exists("tall.pdf"));
    output.paper.reset();
    const ChartWritten whole = writeChart(tall, "tall.pdf", ChartFormat::pdf, output);
    EXPECT_TRUE(whole.error.empty()) << whole.error;
    EXPECT_EQ(whole.pages, 1);
    EXPECT_NEAR(whole.scale, 14400 / 6e6, 1e-12);
    const ChartWritten picture = writeChart(tall, "tall.png", ChartFormat::png, output);
    EXPECT_TRUE(picture.error.empty()) << picture.error;
    EXPECT_LE(picture.pixelHeight, 16000);
}

}  // namespace
}  // namespace exchange
