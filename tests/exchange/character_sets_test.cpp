/*
 * Checks the conversions between outside text and the program's own characters. The reading cases
 * go the whole way, from raw bytes through gedcomTextAsUtf8 and readGedcomRecords to a name field;
 * the other tests call one conversion directly. Results that are in CP437 are turned back with
 * platform::toUtf8, so the expected strings can be written as UTF-8.
 */
#include "exchange/character_sets.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/gedcom_records.h"
#include "exchange/gedcom_values.h"
#include "exchange/outside_text.h"
#include "platform/cp437.h"

namespace exchange {
namespace {

// Writes each unit as two bytes in the order asked for: Ä (0x00C4) becomes C4 00 little-endian and
// 00 C4 big-endian.
std::string utf16(std::u16string_view text, bool bigEndian, bool marked) {
    std::string bytes = marked ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        // The braces build the string from two characters, so a zero byte is kept; a C string
        // would end at it.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The name of the one individual of a file whose header is written in the character set.
std::string nameIn(std::string_view bytes) {
    auto file = readGedcomRecords(gedcomTextAsUtf8(std::string(bytes)));
    // The size check guards the index below, so a misread file fails its comparison and does not
    // end the run.
    if (!file || file->individuals.size() != 1) return "(not read)";
    return platform::toUtf8(core::nameFieldText(nameFromGedcom(file->individuals[0].name)));
}

// The name's bytes go in as they are, so the caller must have encoded them in the character set
// named.
std::string fileIn(std::string_view charset, std::string_view name) {
    return "0 HEAD\n1 CHAR " + std::string(charset) + "\n0 @I1@ INDI\n1 NAME " + std::string(name) +
           "\n0 TRLR\n";
}

TEST(CharacterSets, EveryCharacterSetOfTheFormatReads) {
    // The name comes back in capitals and with the blanks that fill its field.
    const std::string expected = "ÄIJÄ PÖLLÖ                    ";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The header says UNICODE in each UTF-16 case, so only the mark or the bytes themselves tell
    // the order.
    const std::u16string text =
        u"0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n1 NAME Äijä /Pöllö/\n0 TRLR\n";
    // The ANSEL literals are split after \xE8 because a hex escape takes in every hex digit that
    // follows it, and the A or a would become part of it.
    const Case cases[] = {
        {"UTF-8", fileIn("UTF-8", "Äijä /Pöllö/")},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + fileIn("UTF-8", "Äijä /Pöllö/")},
        {"UTF-16, little-endian, marked", utf16(text, false, true)},
        {"UTF-16, big-endian, marked", utf16(text, true, true)},
        {"UTF-16, little-endian, unmarked", utf16(text, false, false)},
        {"UTF-16, big-endian, unmarked", utf16(text, true, false)},
        // ANSEL writes the diaeresis (0xE8) before its letter.
        {"ANSEL", fileIn("ANSEL",
                         "\xE8"
                         "Aij\xE8"
                         "a /P\xE8"
                         "oll\xE8"
                         "o/")},
        {"ANSI", fileIn("ANSI", "\xC4ij\xE4 /P\xF6ll\xF6/")},
        {"IBM PC", fileIn("IBM PC", "\x8Eij\x84 /P\x94ll\x94/")},
        {"no CHAR line, UTF-8", "0 HEAD\n0 @I1@ INDI\n1 NAME Äijä /Pöllö/\n"},
        {"no CHAR line, not UTF-8: ANSEL",
         "0 HEAD\n0 @I1@ INDI\n1 NAME \xE8"
         "Aij\xE8"
         "a /P\xE8"
         "oll\xE8"
         "o/\n"},
    };
    for (const Case& test : cases) EXPECT_EQ(nameIn(test.bytes), expected) << test.what;
}

TEST(CharacterSets, LettersOutsideTheCodePageBecomeTheirClosestLetter) {
    struct Case {
        const char* utf8;
        const char* cp437AsUtf8;
    };
    // One letter may grow into several (Þ gives TH), and a character with no close letter gives
    // one question mark, not one for each of its bytes: 東京 is six bytes and two marks.
    const Case cases[] = {
        {"Łukasz Wiśniewski", "Lukasz Wisniewski"},
        {"Ångström Ærø", "Ångström Æro"},
        {"Đorđe Þór Œuvre", "Dorde THór OEuvre"},
        {"Dvořák Čapek", "Dvorák Capek"},
        // Combining marks: onto the letter when the code page has it, else dropped.
        {"a\u0308 o\u0308 e\u0301 s\u030C", "ä ö é s"},
        {"\u0308alone", "alone"},
        {"“quoted” – dash…", "\"quoted\" - dash..."},
        {"tab\there\nnewline", "tab here newline"},
        {"Ωμέγα 東京", "Ω???α ??"},
        {"bad \xFF byte", "bad ? byte"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(platform::toUtf8(toCp437ClosestLetters(test.utf8)), test.cp437AsUtf8)
            << test.utf8;
}

TEST(CharacterSets, AnselSpecialLettersAndMarksBeforeLineEnds) {
    const std::string header = "0 HEAD\n1 CHAR ANSEL\n";
    // The header comes back unchanged and still says ANSEL, though the text is now UTF-8.
    EXPECT_EQ(gedcomTextAsUtf8(header + "\xA1\xB1\xA5\xB5\xCF\xC3"), header + "ŁłÆæß©");
    // A mark with no letter after it on its line is dropped.
    EXPECT_EQ(gedcomTextAsUtf8(header + "x\xE8\ny"), header + "x\ny");
}

// CP437 has pictures at the control codes too, so 0x0A must come out as ◙ and not as a line end.
TEST(CharacterSets, GlyphsLeaveNoControlCharacter) {
    EXPECT_EQ(glyphsAsUtf8(std::string("\x01\x0A\x1F\x7F\xDB", 5)), "☺◙▼⌂█");
    // The length argument keeps the zero byte; from the literal alone the string would be empty.
    EXPECT_EQ(glyphsAsUtf8(std::string("\0", 1)), " ");
}

}  // namespace
}  // namespace exchange
