#include "shell/console_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"

namespace {

using platform::Key;

const Key enter{13, platform::scan::enter};
const Key escape{27, platform::scan::escape};

std::vector<Key> keysOf(const std::string& cp437) {
    std::vector<Key> keys;
    for (char character : cp437) keys.push_back({static_cast<std::uint8_t>(character), 0});
    return keys;
}

// Hands over one key at a time, when the program has taken the previous one, as a person who
// watches the screen types; so lines longer than the 15-key buffer can be typed.
class TypingFrontEnd : public platform::FrontEnd {
  public:
    std::deque<Key> pending;
    // Nothing is typed before this time.
    std::uint64_t quietUntilMs = 0;

    void poll(platform::Machine& machine, platform::PollKind) override {
        machine.clock().advanceBy(1);
        if (!pending.empty() && machine.keyboard().empty() &&
            machine.clock().nowMs() >= quietUntilMs) {
            machine.keyboard().push(pending.front());
            pending.pop_front();
        }
    }
    void pause(platform::Machine& machine, std::uint64_t ms) override {
        machine.clock().advanceBy(ms);
    }
};

class ConsoleHelpers : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::machine().setFrontEnd(&typist);
        platform::machine().reset();
        core::resetState(core::Program::kantelvo);
    }
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    void type(const std::vector<Key>& keys) {
        typist.pending.insert(typist.pending.end(), keys.begin(), keys.end());
    }
    void typeLine(const std::string& utf8) {
        type(keysOf(shell::text(utf8)));
        type({enter});
    }

    static std::string fieldText(const core::NameField& field) {
        return core::nameFieldText(field);
    }
    static std::string padded(const std::string& utf8) {
        std::string cp437 = shell::text(utf8);
        return cp437 + std::string(30 - cp437.size(), ' ');
    }

    TypingFrontEnd typist;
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
    {"abcdefghijklmnopqrstuvwxyz0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
};

TEST_F(ConsoleHelpers, NameIsStoredInCapitalsPaddedToThirtyInBothPrograms) {
    for (core::Program program : {core::Program::kantelvo, core::Program::saldoma}) {
        for (const NameCase& nameCase : nameCases) {
            SCOPED_TRACE(
                std::string(program == core::Program::kantelvo ? "kantelvo: " : "saldoma: ") +
                nameCase.typed);
            core::resetState(program);
            platform::machine().reset();
            core::NameField field = core::toNameField("OLD NAME");
            typeLine(nameCase.typed);
            shell::nameInput(field);
            EXPECT_EQ(fieldText(field), padded(nameCase.stored));
            EXPECT_FALSE(core::state().nameEscaped);
            EXPECT_TRUE(typist.pending.empty()) << "the whole line is read";
        }
    }
}

TEST_F(ConsoleHelpers, KantelvoEchoesTheNameAsTypedAndEndsWithTheBufferEmpty) {
    platform::screen().gotoXY(10, 5);
    core::state().lastKey = 'x';
    typeLine("  liisa");
    core::NameField field = core::blankNameField();
    shell::nameInput(field);
    EXPECT_EQ(platform::screen().rowText(5).substr(9, 6), "liisa ");
    EXPECT_EQ(platform::screen().whereY(), 6);
    EXPECT_EQ(core::state().lastKey, '?');
    EXPECT_TRUE(platform::machine().keyboard().empty());
}

TEST_F(ConsoleHelpers, KantelvoEscAsFirstKeyLeavesTheFieldBlank) {
    core::NameField field = core::toNameField("OLD NAME");
    core::state().lastKey = 'x';
    type({escape});
    type(keysOf("abc"));
    type({enter});
    const std::uint64_t start = platform::machine().clock().nowMs();
    shell::nameInput(field);
    EXPECT_TRUE(core::state().nameEscaped);
    EXPECT_EQ(fieldText(field), std::string(30, ' '));
    EXPECT_EQ(core::state().lastKey, '?');
    EXPECT_TRUE(platform::machine().keyboard().empty()) << "the Esc is used up";
    EXPECT_EQ(typist.pending.size(), 4u) << "nothing after the Esc was read as the name";
    EXPECT_GE(platform::machine().clock().nowMs() - start, 100u);
}

TEST_F(ConsoleHelpers, KantelvoKeepsLookingForAnEscThatComesLate) {
    core::NameField field = core::blankNameField();
    typist.quietUntilMs = 1000;
    type({escape});
    shell::nameInput(field);
    EXPECT_TRUE(core::state().nameEscaped);
    // Seen within one look (100 ms) of its arrival, then the closing pause of 100 ms.
    EXPECT_GE(platform::machine().clock().nowMs(), 1100u);
    EXPECT_LE(platform::machine().clock().nowMs(), 1210u);
}

TEST_F(ConsoleHelpers, KantelvoEnterFirstLeavesTheFieldBlankWithoutEscape) {
    core::NameField field = core::toNameField("OLD NAME");
    type({{' ', 0}, {' ', 0}, enter});
    shell::nameInput(field);
    EXPECT_EQ(fieldText(field), std::string(30, ' '));
    EXPECT_FALSE(core::state().nameEscaped);
}

TEST_F(ConsoleHelpers, KantelvoEscInsideTheLineBelongsToTheLineEditor) {
    core::NameField field = core::blankNameField();
    type(keysOf("ab"));
    type({escape});
    type(keysOf("c"));
    type({enter});
    shell::nameInput(field);
    EXPECT_FALSE(core::state().nameEscaped);
    EXPECT_EQ(field[0], 'A');
}

TEST_F(ConsoleHelpers, SaldomaEmptyLineKeepsTheFieldAndEscIsNoCancel) {
    core::resetState(core::Program::saldoma);
    core::NameField field = core::toNameField("RENT");
    type({enter});
    shell::nameInput(field);
    EXPECT_EQ(fieldText(field), padded("RENT"));

    type({escape});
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
    for (int row = 3; row <= 8; ++row) {
        screen.gotoXY(1, row);
        screen.write(std::string(12, '#'));
    }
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
    for (int language : {core::languageEnglish, core::languageFinnish}) {
        platform::machine().reset();
        core::state().language = language;
        platform::machine().printer().setSink("none");
        const std::uint64_t start = platform::machine().clock().nowMs();
        EXPECT_FALSE(shell::printerReady());
        EXPECT_EQ(platform::machine().clock().nowMs() - start, 1500u);
        const std::string message = language == core::languageEnglish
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
    std::ifstream printed(path);
    std::stringstream contents;
    contents << printed.rdbuf();
    EXPECT_EQ(contents.str(), "\n");
    EXPECT_EQ(platform::screen().rowText(15), std::string(80, ' '));
    std::remove(path.c_str());
}

TEST(YesAnswers, AreKAndYInEitherCase) {
    for (std::uint8_t key : {'K', 'Y', 'k', 'y'}) EXPECT_TRUE(shell::isYes(key)) << key;
    for (int key : {int{'N'}, int{'n'}, int{'E'}, int{'e'}, int{'J'}, 27, 13, int{' '}})
        EXPECT_FALSE(shell::isYes(static_cast<std::uint8_t>(key))) << key;
}

}  // namespace
