/*
 * Checks the two bitmap fonts and the stroke font by properties that drawing relies on, not by
 * exact shapes: ink or blank, marks on accented letters, joining frame characters, and strokes
 * that stay near their cell. Glyphs are looked up by code page 437 byte, so accented and frame
 * characters pass through the small conversion helper first.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/cp437.h"

namespace platform {
namespace {

// Expects one character. One that the code page lacks converts to an empty string, and at(0) then
// throws and fails the test instead of yielding a stray byte.
std::uint8_t cp437(const char* utf8) {
    return static_cast<std::uint8_t>(toCp437(utf8).at(0));
}

template <std::size_t N>
bool blank(std::span<const std::uint8_t, N> rows) {
    return std::all_of(rows.begin(), rows.end(), [](std::uint8_t row) { return row == 0; });
}

// Both spans have the same N in their type, so glyphs of different heights cannot be compared and
// the second range needs no end.
template <std::size_t N>
bool same(std::span<const std::uint8_t, N> a, std::span<const std::uint8_t, N> b) {
    return std::equal(a.begin(), a.end(), b.begin());
}

TEST(BitmapFonts, LettersHaveInkAndBlanksHaveNone) {
    EXPECT_FALSE(blank(glyph8x16('A')));
    EXPECT_FALSE(blank(glyph8x8('A')));
    for (std::uint8_t character : {std::uint8_t{0}, std::uint8_t{' '}}) {
        // The cast prints the character as a number; a std::uint8_t would be streamed as a raw
        // character.
        EXPECT_TRUE(blank(glyph8x16(character))) << int{character};
        EXPECT_TRUE(blank(glyph8x8(character))) << int{character};
    }
}

TEST(BitmapFonts, FinnishLettersDifferFromTheirBaseLetters) {
    const std::pair<const char*, char> pairs[] = {{"ä", 'a'}, {"ö", 'o'}, {"å", 'a'},
                                                  {"Ä", 'A'}, {"Ö", 'O'}, {"Å", 'A'}};
    for (auto [letter, base] : pairs) {
        SCOPED_TRACE(letter);
        EXPECT_FALSE(same(glyph8x16(cp437(letter)), glyph8x16(base)));
        EXPECT_FALSE(same(glyph8x8(cp437(letter)), glyph8x8(base)));
    }
    // The dots and the ring must still be distinguishable at eight rows, not just differ from a
    // plain A.
    EXPECT_FALSE(same(glyph8x8(cp437("Ä")), glyph8x8(cp437("Å"))));
}

TEST(BitmapFonts, SmallGlyphsKeepTheShapesThatTileAcrossCells) {
    auto small = [](const char* utf8) { return glyph8x8(cp437(utf8)); };
    // A vertical line runs through every row, so frames join from row to row.
    for (std::uint8_t row : small("│")) EXPECT_NE(row, 0);
    for (std::uint8_t row : small("║")) EXPECT_NE(row, 0);
    for (std::uint8_t row : small("█")) EXPECT_EQ(row, 0xFF);
    // A double horizontal line stays two lines with a gap between them.
    auto doubled = small("═");
    std::string rows;
    // A full row becomes #, an empty one a dot and a partly set one a question mark, so rows FF,
    // 00, FF read as #.# wherever they lie in the cell.
    for (std::uint8_t row : doubled) rows += row == 0xFF ? '#' : row == 0 ? '.' : '?';
    EXPECT_NE(rows.find("#.#"), std::string::npos) << rows;
    // Lower and upper halves split the cell evenly.
    auto lower = small("▄"), upper = small("▀");
    EXPECT_EQ(std::count(lower.begin(), lower.end(), 0xFF), 4);
    EXPECT_EQ(std::count(upper.begin(), upper.end(), 0xFF), 4);
    // A shade keeps its checker: neighbouring rows differ.
    auto shade = small("▒");
    // Seven comparisons cover the eight rows, and row + 1 ends at 7, the last index.
    for (int row = 0; row < 7; ++row) EXPECT_NE(shade[row], shade[row + 1]) << "row " << row;
}

TEST(StrokeFont, EveryGlyphStaysInsideTheCellAndStartsWithAMove) {
    for (int character = 0; character < 256; ++character) {
        SCOPED_TRACE(character);
        StrokeGlyph glyph = strokeGlyph(static_cast<std::uint8_t>(character));
        EXPECT_GT(glyph.advance, 0);
        // A blank glyph has an advance but no points, so front() must not be called on it.
        if (glyph.points.empty()) continue;
        // A first point with the pen down would draw a line from wherever the previous glyph
        // ended.
        EXPECT_FALSE(glyph.points.front().penDown);
        for (const StrokePoint& point : glyph.points) {
            EXPECT_GE(point.y, 0);
            EXPECT_LE(point.y, strokeFontHeight());
            // Strokes may overhang the advance by up to two units on either side, but not the
            // height.
            EXPECT_GE(point.x, -2);
            EXPECT_LE(point.x, glyph.advance + 2);
        }
    }
}

TEST(StrokeFont, LettersAndDigitsHaveStrokes) {
    for (char character : std::string("AZaz09!?")) {
        StrokeGlyph glyph = strokeGlyph(static_cast<std::uint8_t>(character));
        // The smallest visible stroke takes two points: a move to its start and a line to its end.
        EXPECT_GE(glyph.points.size(), 2u) << character;
    }
    EXPECT_TRUE(strokeGlyph(' ').points.empty());
    EXPECT_GT(strokeGlyph('M').advance, strokeGlyph('I').advance);
}

TEST(StrokeFont, DiacriticLettersAreTheBaseLetterWithAMark) {
    const std::pair<const char*, char> pairs[] = {{"ä", 'a'}, {"ö", 'o'}, {"å", 'a'}, {"Ä", 'A'},
                                                  {"Ö", 'O'}, {"Å", 'A'}, {"ü", 'u'}, {"é", 'e'},
                                                  {"Ü", 'U'}, {"É", 'E'}, {"ñ", 'n'}, {"ç", 'c'}};
    for (auto [letter, base] : pairs) {
        SCOPED_TRACE(letter);
        StrokeGlyph composed = strokeGlyph(cp437(letter)), plain = strokeGlyph(base);
        EXPECT_GT(composed.points.size(), plain.points.size());
        // The mark adds points but no width, so an accented name measures the same as a plain one.
        EXPECT_EQ(composed.advance, plain.advance);
    }
    // The mark of a capital sits above the letter's top.
    auto top = [](StrokeGlyph glyph) {
        int highest = 1000;
        // Y grows downward, so the highest point has the smallest y. An empty glyph would give the
        // starting 1000.
        for (const auto& point : glyph.points) highest = std::min<int>(highest, point.y);
        return highest;
    };
    EXPECT_LT(top(strokeGlyph(cp437("Ä"))), top(strokeGlyph('A')));
}

TEST(StrokeFont, CharactersTheFontLacksAreBlanksOfASpacesWidth) {
    StrokeGlyph shade = strokeGlyph(cp437("░"));
    EXPECT_TRUE(shade.points.empty());
    // An unknown character still moves the pen on, which keeps the text after it in place.
    EXPECT_EQ(shade.advance, strokeGlyph(' ').advance);
}

}  // namespace
}  // namespace platform
