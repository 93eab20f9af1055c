/*
 * Checks how single note lines of the form label, colon, value are turned into facts about a
 * person. readFactLine says whether a line is a fact and, if so, stores it in the PersonFacts
 * passed in, so facts build up over several calls and earlier lines affect later ones. The tests
 * cover English and Finnish labels, lines that must be refused, and the round trip from the labels
 * that factLabel gives back through the reader.
 */
#include "exchange/fact_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace exchange {
namespace {

TEST(FactLines, TheLinesOfTheImportAndTheirFinnishTwinsAreFacts) {
    // All the lines go into one object, so the two marriage lines, one with an English and one
    // with a Finnish label, must be kept side by side and in the order read.
    PersonFacts facts;
    for (const char* line : {
             "sex: F",
             "born in: Kensington Palace, London",
             "kuolinpaikka: Osborne House",
             "christened: 10.2.1841 in Buckingham Palace",
             "haudattu: in Frogmore",
             "married: 10.2.1840 in Chapel Royal (ALBERT SAXE-COBURG)",
             "vihitty: 1.6.1850",
             "ammatti: Monarch",
             "title: Queen",
             "residence: Windsor",
             "date of birth: @#DJULIAN@ 24 MAY 1819",
             "kuolinaika: BET 1900 AND 1901",
         })
        EXPECT_TRUE(readFactLine(line, facts)) << line;
    EXPECT_EQ(facts.sex, 'F');
    EXPECT_EQ(facts.birthPlace, "Kensington Palace, London");
    EXPECT_EQ(facts.deathPlace, "Osborne House");
    ASSERT_TRUE(facts.christening);
    EXPECT_EQ(facts.christening->date, "10.2.1841");
    EXPECT_EQ(facts.christening->place, "Buckingham Palace");
    ASSERT_TRUE(facts.burial);
    // A value that begins with "in" has a place but no date, and the date is then empty text. In
    // the same way a marriage without a name in parentheses has an empty spouse.
    EXPECT_EQ(facts.burial->date, "");
    EXPECT_EQ(facts.burial->place, "Frogmore");
    ASSERT_EQ(facts.marriages.size(), 2u);
    EXPECT_EQ(facts.marriages[0].spouse, "ALBERT SAXE-COBURG");
    EXPECT_EQ(facts.marriages[0].place, "Chapel Royal");
    EXPECT_EQ(facts.marriages[1].date, "1.6.1850");
    EXPECT_EQ(facts.marriages[1].spouse, "");
    EXPECT_EQ(facts.occupation, "Monarch");
    EXPECT_EQ(facts.title, "Queen");
    EXPECT_EQ(facts.residence, "Windsor");
    // Dates under their own labels are kept word for word, calendar mark and range included;
    // nothing is converted.
    EXPECT_EQ(facts.birthDate.value_or(""), "@#DJULIAN@ 24 MAY 1819");
    EXPECT_EQ(facts.deathDate.value_or(""), "BET 1900 AND 1901");
}

// Lines that look like facts but are not stay the notes they are.
TEST(FactLines, WhatIsNoFactStaysANote) {
    PersonFacts facts;
    // The sex has to be known before the loop, since "sex: M" is refused only because a value is
    // already there. The Finnish word also shows that whole words are read as well as letters.
    ASSERT_TRUE(readFactLine("sukupuoli: nainen", facts));
    for (const char* line : {
             "sex: maybe",
             "sex: M",  // a second sex line
             "born in:",
             "Born in Turku",
             "the title: of the book",
             "married",
             "",
             "*TALO.PCX",
         })
        EXPECT_FALSE(readFactLine(line, facts)) << line;
    // A refused line must leave the facts as they were, so the second sex line has not replaced
    // the first.
    EXPECT_EQ(facts.sex, 'F');
}

}  // namespace
}  // namespace exchange

namespace exchange {
namespace {

// The labels the import writes, in each language, read back as the facts they say.
TEST(FactLines, TheLabelsOfBothLanguagesReadBack) {
    for (core::Language language : {core::Language::english, core::Language::finnish}) {
        // Each language needs facts of its own: with a shared object the second sex line would be
        // refused and the marriages would count two.
        PersonFacts facts;
        auto line = [&](FactLabel label, const std::string& value) {
            // The reader is given code page 437, while labels and values here are UTF-8. Without
            // the conversion the ä in "syntymäpaikka: " would not reach it as the byte it expects.
            // The label brings its own colon and blank.
            return platform::toCp437(factLabel(label, language) + value);
        };
        EXPECT_TRUE(readFactLine(line(FactLabel::sex, sexInLine("F", language)), facts));
        EXPECT_TRUE(readFactLine(line(FactLabel::birthPlace, "Turku"), facts));
        EXPECT_TRUE(readFactLine(line(FactLabel::marriage, "1.2.1840 in Vaasa (A B)"), facts));
        EXPECT_TRUE(readFactLine(line(FactLabel::deathDate, "ABT 1901"), facts));
        EXPECT_EQ(facts.sex, 'F');
        EXPECT_EQ(facts.birthPlace, "Turku");
        ASSERT_EQ(facts.marriages.size(), 1u);
        EXPECT_EQ(facts.marriages[0].spouse, "A B");
        EXPECT_EQ(facts.deathDate.value_or(""), "ABT 1901");
    }
    EXPECT_EQ(factLabel(FactLabel::birthPlace, core::Language::finnish), "syntymäpaikka: ");
    EXPECT_EQ(factLabel(FactLabel::residence, core::Language::english), "residence: ");
}

}  // namespace
}  // namespace exchange
