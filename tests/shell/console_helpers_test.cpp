/*
 * Exercises the shell's text-mode helpers for entering names, drawing boxes, colouring rows,
 * testing the printer and recognising a yes key. Tests of name entry queue keys in a scripted
 * front end, call the helper, and then read the outcome from the name field, the program state,
 * the screen and the machine's clock. The keys have to be queued before the call, because
 * nameInput returns only once the entry has ended. Machine and program state are global, so the
 * fixture restarts them as kantelvo, and tests about saldoma restart them again.
 */
#include "shell/console_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "support/fresh_start.h"
#include "support/input_script.h"

namespace {

using testsupport::enter;
using testsupport::escape;

class ConsoleHelpers : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::machine().setFrontEnd(&input);
        testsupport::freshStart(core::Program::kantelvo);
    }
    // The machine outlives the fixture, so its pointer to input has to go before that member is
    // destroyed. freshStart does not detach it: tests that restart halfway still get their keys
    // from the same script.
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    void typeLine(const std::string& utf8) { input.type(shell::text(utf8)).key(enter); }

    static std::string fieldText(const core::NameField& field) {
        return core::nameFieldText(field);
    }
    // Builds the full thirty characters a stored name must have. The length is taken after the
    // conversion, where ä is one byte: MÄKELÄ ÖLJYNEN has 14 characters and gets 16 blanks. A text
    // over 30 characters must not be passed, since the unsigned subtraction would wrap to a huge
    // count.
    static std::string padded(const std::string& utf8) {
        std::string cp437 = shell::text(utf8);
        return cp437 + std::string(30 - cp437.size(), ' ');
    }

    testsupport::InputScript input;
};

struct NameCase {
    const char* typed;
    const char* stored;
};

// Both programs store the same capitals; only what happens around the line differs.
const NameCase nameCases[] = {
    {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"mäkelä öljynen", "MÄKELÄ ÖLJYNEN"},
    {"Åke åsa é-1 Ä", "ÅKE åSA é-1 Ä"},  // only a..z, ä and ö are folded
    {"   anna", "ANNA"},                 // blanks before the name are skipped
    {"x\bö\b anna", "ANNA"},             // Backspace takes back the first letters too
    {"abcdefghijklmnopqrstuvwxyz0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
};

TEST_F(ConsoleHelpers, NameIsStoredInCapitalsPaddedToThirtyInBothPrograms) {
    for (core::Program program : {core::Program::kantelvo, core::Program::saldoma}) {
        for (const NameCase& nameCase : nameCases) {
            SCOPED_TRACE(
                std::string(program == core::Program::kantelvo ? "kantelvo: " : "saldoma: ") +
                nameCase.typed);
            testsupport::freshStart(program);
            // An old name in the field shows that the rest is blanked: overwriting only the typed
            // letters would turn OLD NAME into ANNANAME for the anna cases.
            core::NameField field = core::toNameField("OLD NAME");
            typeLine(nameCase.typed);
            shell::nameInput(field);
            EXPECT_EQ(fieldText(field), padded(nameCase.stored));
            EXPECT_FALSE(core::state().nameEscaped);
            EXPECT_TRUE(input.finished()) << "the whole line is read";
        }
    }
}

TEST_F(ConsoleHelpers, KantelvoEchoesTheNameAsTypedAndEndsWithTheBufferEmpty) {
    platform::screen().gotoXY(10, 5);
    core::state().lastKey = 'x';
    typeLine("  liisa");
    core::NameField field = core::blankNameField();
    shell::nameInput(field);
    // rowText is indexed from 0 and gotoXY counts from 1, so index 9 is column 10, where the
    // cursor stood. Finding the l there shows that the two leading blanks were not echoed.
    EXPECT_EQ(platform::screen().rowText(5).substr(9, 6), "liisa ");
    EXPECT_EQ(platform::screen().whereY(), 6);
    EXPECT_EQ(core::state().lastKey, '?');
    EXPECT_TRUE(platform::machine().keyboard().empty());
}

// Where Esc or Enter comes decides whether the entry is cancelled. Esc is caught only at the
// head of the buffer before the name; inside the line it belongs to the line editor, which
// ignores it.
struct EntryEndCase {
    const char* what;
    std::string keys;  // CP437, Esc and Enter included
    const char* before;
    const char* stored;
    bool escaped;
    std::size_t keysLeft;  // typed after the entry ended, never read as the name
};

// GoogleTest finds this overload through the namespace of EntryEndCase and prints the case by its
// description; without it a failure would show the raw bytes of the struct.
void PrintTo(const EntryEndCase& test, std::ostream* out) {
    *out << test.what;
}

class KantelvoEntryEnd : public ConsoleHelpers,
                         public ::testing::WithParamInterface<EntryEndCase> {};

TEST_P(KantelvoEntryEnd, DependsOnWhereEscOrEnterComes) {
    const EntryEndCase& test = GetParam();
    core::NameField field = core::toNameField(test.before);
    core::state().lastKey = 'x';
    input.type(test.keys);
    const std::uint64_t start = platform::machine().clock().nowMs();
    shell::nameInput(field);
    EXPECT_EQ(core::state().nameEscaped, test.escaped);
    EXPECT_EQ(fieldText(field), padded(test.stored));
    // One step is one key: after "Esc first" the letters a, b, c and Enter are still in the
    // script, which makes 4.
    EXPECT_EQ(input.stepsLeft(), test.keysLeft);
    EXPECT_TRUE(platform::machine().keyboard().empty()) << "an Esc is used up";
    EXPECT_EQ(core::state().lastKey, '?');
    EXPECT_GE(platform::machine().clock().nowMs() - start, 100u) << "the closing pause";
}

const std::string esc(1, escape), cr(1, enter);
INSTANTIATE_TEST_SUITE_P(
    Cases, KantelvoEntryEnd,
    ::testing::Values(EntryEndCase{"Esc first", esc + "abc" + cr, "OLD NAME", "", true, 4},
                      EntryEndCase{"Enter first", "  " + cr, "OLD NAME", "", false, 0},
                      EntryEndCase{"Esc inside", "ab" + esc + "c" + cr, "", "ABC", false, 0},
                      EntryEndCase{"Every letter taken back", "ab\b\b" + cr, "OLD NAME", "", false,
                                   0}));

TEST_F(ConsoleHelpers, KantelvoKeepsLookingForAnEscThatComesLate) {
    core::NameField field = core::blankNameField();
    std::uint64_t arrivedAt = 0;
    // The script runs while nameInput waits, so the callback notes the clock just as Esc is due,
    // one second in.
    input.wait(1000).look([&] { arrivedAt = platform::machine().clock().nowMs(); }).key(escape);
    shell::nameInput(field);
    EXPECT_TRUE(core::state().nameEscaped);
    EXPECT_GE(arrivedAt, 1000u);
    // Seen within one look (100 ms) of its arrival, then the closing pause of 100 ms.
    const std::uint64_t after = platform::machine().clock().nowMs() - arrivedAt;
    EXPECT_GE(after, 100u);
    EXPECT_LE(after, 210u);
}

TEST_F(ConsoleHelpers, SaldomaEmptyLineKeepsTheFieldAndEscIsNoCancel) {
    testsupport::freshStart(core::Program::saldoma);
    core::NameField field = core::toNameField("RENT");
    input.key(enter);
    shell::nameInput(field);
    EXPECT_EQ(fieldText(field), padded("RENT"));

    // The field still holds RENT here. Esc comes ahead of the word, where kantelvo would cancel,
    // yet saldoma goes on to read the line and stores FOOD.
    input.key(escape);
    typeLine("food");
    shell::nameInput(field);
    EXPECT_EQ(fieldText(field), padded("FOOD"));
    EXPECT_FALSE(core::state().nameEscaped);
}

struct BoxCell {
    int column, row;
    std::uint8_t character;
};

TEST_F(ConsoleHelpers, DrawBoxFillsAndFramesWithTheConsoleColours) {
    platform::TextConsole& screen = platform::screen();
    // Columns 1 to 12 of rows 3 to 8 are filled with # so that anything drawn outside the box,
    // which covers columns 3 to 8 of rows 4 to 6, shows up.
    for (int row = 3; row <= 8; ++row) {
        screen.gotoXY(1, row);
        screen.write(std::string(12, '#'));
    }
    // drawBox is given only the frame colour 9 and the background 13; the inside takes its
    // foreground from the colour current at the call, so this 7 reappears in fillAttribute as 7 +
    // 80 = 87.
    screen.textColor(7);
    shell::drawBox(3, 4, 8, 6, 9, 13);

    // Light magenta keeps only its low three bits as a background: magenta.
    const std::uint8_t frameAttribute = 9 | (5 << 4);
    const std::uint8_t fillAttribute = 7 | (5 << 4);
    const BoxCell frame[] = {{3, 4, 201}, {4, 4, 205}, {7, 4, 205}, {8, 4, 187}, {3, 5, 186},
                             {8, 5, 186}, {3, 6, 200}, {5, 6, 205}, {8, 6, 188}};
    for (const BoxCell& expected : frame) {
        SCOPED_TRACE(std::to_string(expected.column) + "," + std::to_string(expected.row));
        EXPECT_EQ(screen.cellAt(expected.column, expected.row).character, expected.character);
        EXPECT_EQ(screen.cellAt(expected.column, expected.row).attribute, frameAttribute);
    }
    for (int column = 4; column <= 7; ++column) {
        EXPECT_EQ(screen.cellAt(column, 5).character, ' ');
        EXPECT_EQ(screen.cellAt(column, 5).attribute, fillAttribute);
    }
    EXPECT_EQ(screen.rowText(3).substr(0, 12), std::string(12, '#'));
    EXPECT_EQ(screen.rowText(7).substr(0, 12), std::string(12, '#'));
    EXPECT_EQ(screen.rowText(5).substr(0, 2), "##");
    EXPECT_EQ(screen.rowText(5).substr(8, 4), "####");
    EXPECT_EQ(screen.textAttribute(), frameAttribute) << "the frame colour stays set";
}

TEST_F(ConsoleHelpers, RowHighlightChangesOnlyAttributesAndSparesHeadings) {
    platform::TextConsole& screen = platform::screen();
    struct RowCase {
        const char* text;
        bool changes;
    };
    for (const RowCase& rowCase : {RowCase{" NEW     ", true}, RowCase{"*HEADING ", false}}) {
        SCOPED_TRACE(rowCase.text);
        screen.setTextAttribute(14);
        screen.gotoXY(1, 6);
        screen.write(rowCase.text);
        // Row 5 and columns 2..4 counted from 0 are console row 6, columns 3..5.
        shell::highlightRow(5, 2, 4);
        for (int column = 1; column <= 9; ++column) {
            const bool inside = rowCase.changes && column >= 3 && column <= 5;
            EXPECT_EQ(screen.cellAt(column, 6).attribute, inside ? 65 : 14) << "column " << column;
        }
        // restoreRow does not bring back the earlier 14: it sets 11 on the same columns, and it
        // too leaves the row starting with an asterisk alone.
        shell::restoreRow(5, 2, 4);
        for (int column = 1; column <= 9; ++column) {
            const bool inside = rowCase.changes && column >= 3 && column <= 5;
            EXPECT_EQ(screen.cellAt(column, 6).attribute, inside ? 11 : 14) << "column " << column;
        }
        EXPECT_EQ(screen.rowText(6).substr(0, 9), rowCase.text);
        EXPECT_EQ(screen.cellAt(4, 7).attribute, 7) << "the row below is not touched";
    }
}

TEST_F(ConsoleHelpers, PrinterWithoutSinkIsReportedForOneAndAHalfSeconds) {
    for (core::Language language : {core::Language::english, core::Language::finnish}) {
        testsupport::freshStart(core::Program::kantelvo);
        core::state().language = language;
        platform::machine().printer().setSink("none");
        const std::uint64_t start = platform::machine().clock().nowMs();
        EXPECT_FALSE(shell::printerReady());
        EXPECT_EQ(platform::machine().clock().nowMs() - start, 1500u);
        const std::string message = language == core::Language::english
                                        ? "the printer is not on ??"
                                        : "kirjoitin ei ole kunnossa ??";
        EXPECT_EQ(platform::screen().rowText(15).substr(29, message.size()), message);
    }
}

TEST_F(ConsoleHelpers, PrinterThatAcceptsTheLineIsReadyAtOnce) {
    const std::string path = ::testing::TempDir() + "console_helpers_printer.txt";
    std::remove(path.c_str());
    platform::machine().printer().setSink(path);
    const std::uint64_t start = platform::machine().clock().nowMs();
    EXPECT_TRUE(shell::printerReady());
    EXPECT_EQ(platform::machine().clock().nowMs(), start);
    // The file is read while it is still the printer's sink, so the newline must have been written
    // out by the time printerReady returns.
    std::ifstream printed(path);
    std::stringstream contents;
    contents << printed.rdbuf();
    EXPECT_EQ(contents.str(), "\n");
    EXPECT_EQ(platform::screen().rowText(15), std::string(80, ' '));
    std::remove(path.c_str());
}

TEST(YesAnswers, AreKAndYInEitherCase) {
    for (std::uint8_t key : {'K', 'Y', 'k', 'y'}) EXPECT_TRUE(shell::isYes(key)) << key;
    // The list needs a single element type, so the letters are converted to match the key
    // constants. A failure prints the number, as Esc and Enter would not be readable as
    // characters.
    for (std::uint8_t key :
         {std::uint8_t{'N'}, std::uint8_t{'n'}, std::uint8_t{'E'}, std::uint8_t{'e'},
          std::uint8_t{'J'}, platform::keys::escape, platform::keys::enter, platform::keys::space})
        EXPECT_FALSE(shell::isYes(key)) << int{key};
}

}  // namespace
