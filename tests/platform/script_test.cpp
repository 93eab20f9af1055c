/*
 * Feeds short scripts to parseScript and checks either the commands or the error text that come
 * back. The tests of single commands go through only, which parses one line by way of parsed and
 * hands back its one command, so a table row needs just the line and the fields expected of it.
 * The error tests call parseScript directly, because there a missing script is the wanted result.
 * The last test goes through parseScriptFile with a real file in the test's temporary directory.
 */
#include "platform/script/script.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

// A failed parse is recorded with the parser's error, and an empty script is returned so that the
// caller never dereferences an empty result. EXPECT is needed here: ASSERT returns without a value
// and does not compile in a function that returns one.
Script parsed(const std::string& text) {
    ParsedScript result = parseScript(text, "test.script");
    EXPECT_TRUE(result.script) << result.error;
    return result.script ? *result.script : Script{};
}

// A line that gives two commands, such as a key with x2, fails here. With no command at all a
// default one is returned, so the caller's checks read a valid object and not past the end of the
// vector.
ScriptCommand only(const std::string& line) {
    Script script = parsed(line);
    EXPECT_EQ(script.commands.size(), 1u) << line;
    return script.commands.empty() ? ScriptCommand{} : script.commands[0];
}

TEST(ScriptKeys, EveryKeyNameGivesWhatAPcKeyboardGives) {
    struct Case {
        const char* name;
        int character, scanCode;
    };
    // Keys without a character carry 0 and are told apart by scan code alone. Characters of one
    // physical key share its code: a and A both give 30, 1 and ! both give 2. The quotes let # and
    // the blank be named as keys, since a bare # starts a comment and a bare blank separates
    // words. Characters outside ASCII come out as their CP437 byte with scan code 0, so ä is 0x84.
    const Case cases[] = {
        {"Enter", 13, 28}, {"Esc", 27, 1},     {"Space", 32, 57},   {"Backspace", 8, 14},
        {"Tab", 9, 15},    {"Up", 0, 72},      {"Down", 0, 80},     {"Left", 0, 75},
        {"Right", 0, 77},  {"Home", 0, 71},    {"End", 0, 79},      {"PgUp", 0, 73},
        {"PgDn", 0, 81},   {"Ins", 0, 82},     {"Del", 0, 83},      {"F1", 0, 59},
        {"F5", 0, 63},     {"F10", 0, 68},     {"Shift+F5", 0, 88}, {"Ctrl+C", 3, 46},
        {"enter", 13, 28}, {"a", 'a', 30},     {"A", 'A', 30},      {"z", 'z', 44},
        {"q", 'q', 16},    {"m", 'm', 50},     {"1", '1', 2},       {"0", '0', 11},
        {"!", '!', 2},     {"-", '-', 12},     {"/", '/', 53},      {"?", '?', 53},
        {"\"#\"", '#', 4}, {"\" \"", ' ', 57}, {"ä", 0x84, 0},      {"═", 0xCD, 0},
    };
    for (const Case& c : cases) {
        ScriptCommand command = only(std::string("key ") + c.name);
        EXPECT_EQ(command.kind, CommandKind::key) << c.name;
        EXPECT_EQ(command.key.character, c.character) << c.name;
        EXPECT_EQ(command.key.scanCode, c.scanCode) << c.name;
    }
}

TEST(ScriptKeys, ARepeatMakesThatManyEventsOfOneLine) {
    Script script = parsed("# a comment\n\nkey Down x3\nkey x x2\n");
    // Stops the test on a wrong count, as the indexing below would otherwise run past the end.
    ASSERT_EQ(script.commands.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(script.commands[i].key.scanCode, 80);
        EXPECT_EQ(script.commands[i].line, 3);
    }
    EXPECT_EQ(script.commands[3].key.character, 'x');
    EXPECT_EQ(script.commands[4].line, 4);
}

TEST(ScriptKeys, TypeMakesOneKeyPerCharacterWithItsScanCode) {
    Script script = parsed("type \"aB1 ä\"");
    // Pairs of character and scan code. B keeps its capital in the character while the code is
    // that of its key, and ä counts as one character although it takes two bytes in UTF-8, so five
    // commands are expected.
    const int expected[][2] = {{'a', 30}, {'B', 48}, {'1', 2}, {' ', 57}, {0x84, 0}};
    ASSERT_EQ(script.commands.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(script.commands[i].key.character, expected[i][0]) << i;
        EXPECT_EQ(script.commands[i].key.scanCode, expected[i][1]) << i;
        EXPECT_EQ(script.commands[i].line, 1);
    }
}

TEST(ScriptCommands, PointerCommandsTakeAnOptionalButtonAndPosition) {
    struct Case {
        const char* line;
        CommandKind kind;
        MouseButton button;
        bool hasPosition;
        int x, y;
    };
    // Without a button, press and release take the left one, and rclick and mclick are the click
    // kind with another button. In rows without a position the two zeros are filler and are not
    // compared.
    const Case cases[] = {
        {"move 8 16", CommandKind::move, MouseButton::left, true, 8, 16},
        {"click", CommandKind::click, MouseButton::left, false, 0, 0},
        {"click 100 50", CommandKind::click, MouseButton::left, true, 100, 50},
        {"rclick 1 2", CommandKind::click, MouseButton::right, true, 1, 2},
        {"mclick", CommandKind::click, MouseButton::middle, false, 0, 0},
        {"press", CommandKind::press, MouseButton::left, false, 0, 0},
        {"press right", CommandKind::press, MouseButton::right, false, 0, 0},
        {"press middle 3 4", CommandKind::press, MouseButton::middle, true, 3, 4},
        {"release 5 6", CommandKind::release, MouseButton::left, true, 5, 6},
        {"release right 7 8", CommandKind::release, MouseButton::right, true, 7, 8},
    };
    for (const Case& c : cases) {
        ScriptCommand command = only(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_TRUE(command.isPointerEvent()) << c.line;
        EXPECT_EQ(command.button, c.button) << c.line;
        // An ASSERT, because the checks below dereference the position and that is undefined on an
        // empty optional.
        ASSERT_EQ(command.position.has_value(), c.hasPosition) << c.line;
        if (c.hasPosition) {
            EXPECT_EQ(command.position->x, c.x) << c.line;
            EXPECT_EQ(command.position->y, c.y) << c.line;
        }
    }
}

TEST(ScriptCommands, ChecksKeepTheirArguments) {
    ScriptCommand wait = only("wait 2000");
    EXPECT_EQ(wait.kind, CommandKind::wait);
    EXPECT_EQ(wait.waitMs, 2000u);

    ScriptCommand text = only("expect-text 5 3 \"Nimi:\"");
    EXPECT_EQ(text.kind, CommandKind::expectText);
    EXPECT_EQ(text.column, 5);
    EXPECT_EQ(text.row, 3);
    EXPECT_EQ(text.text, "Nimi:");
    EXPECT_TRUE(text.isExpectation());

    ScriptCommand contains = only("expect-contains \"Tallennettu\"");
    EXPECT_EQ(contains.kind, CommandKind::expectContains);
    EXPECT_EQ(contains.text, "Tallennettu");

    // A text cell is kept in column and row, a pixel in position, but the attribute and the
    // pixel's colour share the one field value.
    ScriptCommand attribute = only("expect-attr 80 25 143");
    EXPECT_EQ(attribute.kind, CommandKind::expectAttr);
    EXPECT_EQ(attribute.column, 80);
    EXPECT_EQ(attribute.row, 25);
    EXPECT_EQ(attribute.value, 143);

    ScriptCommand pixel = only("expect-pixel 639 479 15");
    EXPECT_EQ(pixel.kind, CommandKind::expectPixel);
    EXPECT_EQ(pixel.position->x, 639);
    EXPECT_EQ(pixel.position->y, 479);
    EXPECT_EQ(pixel.value, 15);

    EXPECT_EQ(only("expect-mode graphics").display, DisplayKind::graphics);
    EXPECT_EQ(only("expect-mode text").display, DisplayKind::text);

    ScriptCommand dumpText = only("dump-text screen.txt");
    EXPECT_EQ(dumpText.kind, CommandKind::dumpText);
    EXPECT_EQ(dumpText.path, "screen.txt");
    EXPECT_TRUE(dumpText.isDump());
    EXPECT_EQ(only("dump-png \"out dir/shot.png\"").path, "out dir/shot.png");
    EXPECT_EQ(only("dump-tones tones.txt").kind, CommandKind::dumpTones);

    // Shares waitMs with wait, yet belongs to none of the three groups of commands, so code that
    // sorts commands by those groups has to handle it separately.
    ScriptCommand patience = only("patience 3000");
    EXPECT_EQ(patience.kind, CommandKind::patience);
    EXPECT_EQ(patience.waitMs, 3000u);
    EXPECT_FALSE(patience.isEvent() || patience.isExpectation() || patience.isDump());
}

TEST(ScriptStrings, QuotesEscapesCommentsAndCodePage) {
    struct Case {
        const char* line;
        const char* text;  // CP437
    };
    // The raw strings show each line as it stands in a script. A quote or a backslash after a
    // backslash loses the first backslash, while the one before DOS stays. The last row ends in a
    // carriage return after the closing quote, which must neither join the text nor count as a
    // further word.
    const Case cases[] = {
        {R"(expect-contains "say \"hi\"")", "say \"hi\""},
        {R"(expect-contains "a\\b")", "a\\b"},
        {R"(expect-contains "C:\DOS")", "C:\\DOS"},  // other backslashes are text
        {R"(expect-contains "# not a comment" # a comment)", "# not a comment"},
        {R"(expect-contains "Äiti ═╗")",
         "\x8E"
         "iti \xCD\xBB"},
        {"expect-contains \"crlf\"\r", "crlf"},
    };
    for (const Case& c : cases) EXPECT_EQ(only(c.line).text, c.text) << c.line;
}

TEST(ScriptStrings, TheSourceOfALineLeavesOutItsComment) {
    // The blanks before the command and those between the closing quote and the comment go too,
    // while the # inside the quotes stays.
    EXPECT_EQ(only("  expect-contains \"a # b\"   # why").source, "expect-contains \"a # b\"");
}

TEST(ScriptErrors, EachWrongLineIsNamedWithItsFileAndNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The messages are fragments searched for in the whole error, so the words around them may
    // change. Some rows sit just past a limit: abc from column 79 would fill columns 79 to 81, one
    // more than the screen has, and 256 is one above the largest attribute.
    const Case cases[] = {
        {"jump 1 2", "unknown command jump"},
        {"key", "usage: key NAME [xN]"},
        {"key Banana", "unknown key Banana"},
        {"key \"ab\"", "unknown key ab"},
        {"key a x0", "repeat count"},
        {"key a x10001", "repeat count"},
        {"key a 3", "repeat count"},
        {"type abc", "must be a string"},
        {"type \"\"", "is empty"},
        {"type \"unclosed", "no closing quote"},
        {"type \"a\"b", "followed by a blank"},
        {"type a\"b\"", "quote inside a word"},
        {"move 1", "usage: move X Y"},
        {"move a b", "X must be a whole number"},
        {"click 1", "usage: click [X Y]"},
        {"press up 1 2", "usage: press [left|right|middle] [X Y]"},
        {"wait -5", "MS must be a whole number"},
        {"wait", "usage: wait MS"},
        {"patience", "usage: patience MS"},
        {"patience soon", "MS must be a whole number"},
        {"expect-text 0 1 \"a\"", "COL must be a whole number from 1 to 80"},
        {"expect-text 1 51 \"a\"", "ROW must be a whole number from 1 to 50"},
        {"expect-text 79 1 \"abc\"", "runs past column 80"},
        {"expect-text 1 1 abc", "must be a string"},
        {"expect-contains \"\"", "is empty"},
        {"expect-contains \"€\"", "no character of code page 437"},
        {"expect-attr 1 1 256", "ATTR must be a whole number from 0 to 255"},
        {"expect-pixel -1 0 1", "X must be a whole number from 0"},
        {"expect-mode colour", "usage: expect-mode text|graphics"},
        {"dump-png", "usage: dump-png FILE"},
        {"dump-text \"\"", "FILE is empty"},
        {"\"key\" a", "starts with a command"},
    };
    for (const Case& c : cases) {
        ParsedScript result = parseScript(std::string("key a\n") + c.line + "\n", "dir/t.script");
        EXPECT_FALSE(result.script) << c.line;
        EXPECT_TRUE(result.error.starts_with("dir/t.script:2: "))
            << c.line << " gave: " << result.error;
        EXPECT_NE(result.error.find(c.message), std::string::npos)
            << c.line << " gave: " << result.error;
    }
}

TEST(ScriptErrors, EveryWrongLineIsReported) {
    ParsedScript result = parseScript("key a\njump\nkey a\nwait x\n", "t.script");
    EXPECT_FALSE(result.script);
    EXPECT_EQ(result.error,
              "t.script:2: unknown command jump\nt.script:4: MS must be a whole number from 0 to "
              "100000000, not x");
}

TEST(ScriptFiles, AFileIsReadAndAMissingOneIsReported) {
    std::string path = ::testing::TempDir() + "script_test.script";
    // The file begins with a UTF-8 byte order mark and ends its lines with CR LF; a mark left in
    // place would become part of the first word and make key unknown. The unnamed stream is closed
    // at the end of this statement, so the bytes are written out before the parser opens the file.
    std::ofstream(path) << "\xEF\xBB\xBFkey Enter\r\nwait 5\r\n";
    ParsedScript result = parseScriptFile(path);
    ASSERT_TRUE(result.script) << result.error;
    EXPECT_EQ(result.script->fileName, path);
    ASSERT_EQ(result.script->commands.size(), 2u);
    EXPECT_EQ(result.script->commands[1].line, 2);

    ParsedScript missing = parseScriptFile(path + ".missing");
    EXPECT_FALSE(missing.script);
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace platform
