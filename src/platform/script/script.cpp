/*
 * Turns the text of a script into a flat list of commands, or into a list of messages with file
 * and line. parseScript cuts the text into lines, has each one tokenized, and gives a line that
 * has tokens to a LineParser of its own, whose commands are appended in order. A mistake yields no
 * commands for its line but does not stop the reading, so one run reports the mistakes of all
 * lines. The script itself is returned only when no line had one.
 */
#include "platform/script/script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_tokens.h"

namespace platform {
namespace {

// Pointer positions beyond this are typing mistakes; the driver confines the rest.
constexpr int largestCoordinate = 32767;

using Commands = std::vector<ScriptCommand>;

// The whole text must be the number: for "12x" from_chars stops at the x, short of the end, and
// the text is refused. A leading space or plus sign is refused too, and a number too large for
// long long is reported as a problem, not wrapped. Both bounds are included.
std::optional<long long> wholeNumber(std::string_view text, long long lowest, long long highest) {
    long long value = 0;
    auto [stop, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || stop != text.data() + text.size() ||
        value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Parses the tokens of one line into commands; on a mistake it returns none and keeps the
// reason in error().
class LineParser {
  public:
    // The list must hold at least one token, since the name is read from the first without a test;
    // parseScript skips lines that have none.
    LineParser(std::vector<ScriptToken> tokens, int line, std::string source)
        : tokens_(std::move(tokens)), line_(line), source_(std::move(source)) {}

    Commands parse();
    const std::string& error() const { return error_; }

  private:
    // Stamps the line number and source on the command, so events expanded from one line all point
    // back to it.
    ScriptCommand command(CommandKind kind) const {
        ScriptCommand made;
        made.kind = kind;
        made.line = line_;
        made.source = source_;
        return made;
    }
    // Keeps the first message and ignores later ones. The empty list it returns lets a caller
    // refuse the line with a single return statement.
    Commands rejected(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return {};
    }
    const std::string& name() const { return tokens_[0].text; }
    std::size_t count() const { return tokens_.size() - 1; }  // arguments after the name
    const ScriptToken& argument(std::size_t index) const { return tokens_[index + 1]; }

    std::optional<long long> number(std::size_t index, long long lowest, long long highest,
                                    std::string_view what);
    std::optional<std::string> cp437String(std::size_t index, std::string_view what);
    std::optional<PointerPosition> position(std::size_t index, int lowest);

    Commands keys();
    Commands typed();
    Commands pointer(CommandKind kind, MouseButton button, bool takesButtonWord);
    Commands single();

    std::vector<ScriptToken> tokens_;
    int line_;
    std::string source_;
    std::string error_;
};

// Does not test that the argument exists, so callers check the count first. A quoted "5" is
// refused like any other string. The message is stored here, so on nullopt the caller only has to
// stop.
std::optional<long long> LineParser::number(std::size_t index, long long lowest, long long highest,
                                            std::string_view what) {
    const ScriptToken& token = argument(index);
    auto value = token.quoted ? std::nullopt : wholeNumber(token.text, lowest, highest);
    if (!value)
        rejected(std::string(what) + " must be a whole number from " + std::to_string(lowest) +
                 " to " + std::to_string(highest) + ", not " + token.text);
    return value;
}

// The length of the result is in code page bytes, one per screen cell, not in UTF-8 bytes. An
// empty result is an error either way, and the message tells an empty string from one whose
// characters the code page lacks.
std::optional<std::string> LineParser::cp437String(std::size_t index, std::string_view what) {
    const ScriptToken& token = argument(index);
    if (!token.quoted) {
        rejected(std::string(what) + " must be a string in double quotes");
        return std::nullopt;
    }
    std::string text = toCp437(token.text);
    if (text.empty()) {
        rejected(std::string(what) +
                 (token.text.empty() ? " is empty" : " has no character of code page 437"));
        return std::nullopt;
    }
    return text;
}

// Reads two arguments, X at index and Y after it. Y is not looked at when X was wrong.
std::optional<PointerPosition> LineParser::position(std::size_t index, int lowest) {
    auto x = number(index, lowest, largestCoordinate, "X");
    auto y = x ? number(index + 1, lowest, largestCoordinate, "Y") : std::nullopt;
    if (!y) return std::nullopt;
    return PointerPosition{static_cast<int>(*x), static_cast<int>(*y)};
}

Commands LineParser::keys() {
    if (count() < 1 || count() > 2) return rejected("usage: key NAME [xN]");
    const ScriptToken& keyName = argument(0);
    std::optional<Key> key;
    std::size_t end = 0;
    // Sets end to just past the first character, so end equals the size only when the token is a
    // single character. For "a" that is 1 of 1, while for Down it is 1 of 4 and the name is looked
    // up instead. A quoted token of several characters, or an empty one, matches neither branch
    // and ends as an unknown key.
    if (!keyName.text.empty()) decodeUtf8(keyName.text, end);
    if (!keyName.text.empty() && end == keyName.text.size()) {
        // One character, bare or quoted (`key "#"`, since a bare # starts a comment).
        std::string character = toCp437(keyName.text);
        if (character.empty()) return rejected("code page 437 has no character " + keyName.text);
        key = keyOfCharacter(static_cast<std::uint8_t>(character[0]));
    } else if (!keyName.quoted) {
        key = namedKey(keyName.text);
    }
    if (!key) return rejected("unknown key " + keyName.text);
    long long repeat = 1;
    if (count() == 2) {
        const ScriptToken& times = argument(1);
        // The x is required and must be bare, so in x3 only the 3 goes to wholeNumber. x0 is
        // refused, as a key that is never pressed would make no event.
        auto parsed =
            times.quoted || !times.text.starts_with('x')
                ? std::nullopt
                : wholeNumber(std::string_view(times.text).substr(1), 1, maximumKeyRepeat);
        if (!parsed)
            return rejected("the repeat count is written xN with N from 1 to " +
                            std::to_string(maximumKeyRepeat) + ", not " + times.text);
        repeat = *parsed;
    }
    ScriptCommand made = command(CommandKind::key);
    made.key = *key;
    // Down x3 gives three equal commands, so each repetition is delivered and taken as an event of
    // its own.
    return Commands(static_cast<std::size_t>(repeat), made);
}

// Each code page byte becomes one key event, so "abc" gives three. On a bad string cp437String has
// already stored the message, and the empty list is enough.
Commands LineParser::typed() {
    if (count() != 1) return rejected("usage: type \"TEXT\"");
    auto text = cp437String(0, "the text");
    if (!text) return {};
    Commands made;
    for (char character : *text) {
        ScriptCommand one = command(CommandKind::key);
        one.key = keyOfCharacter(static_cast<std::uint8_t>(character));
        made.push_back(one);
    }
    return made;
}

// The button passed in is the default and is replaced only when the command takes a button word
// and the first argument is one of them. In that case at becomes 1 and the position is looked for
// after it.
Commands LineParser::pointer(CommandKind kind, MouseButton button, bool takesButtonWord) {
    std::size_t at = 0;
    if (takesButtonWord && count() >= 1 && !argument(0).quoted) {
        static constexpr std::pair<std::string_view, MouseButton> buttons[] = {
            {"left", MouseButton::left},
            {"right", MouseButton::right},
            {"middle", MouseButton::middle}};
        for (const auto& [word, named] : buttons) {
            if (argument(0).text == word) {
                button = named;
                at = 1;
            }
        }
    }
    ScriptCommand made = command(kind);
    made.button = button;
    // For press right 10 20 there are three arguments and at is 1, so two are left and they are
    // the position. With none left the position stays unset and the pointer is not moved before
    // the action. Any other number, a misspelt button included, gets the usage message. The
    // difference cannot wrap, as at is 1 only when an argument exists.
    if (count() - at == 2) {
        made.position = position(at, -largestCoordinate);
        if (!made.position) return {};
    } else if (count() != at) {
        return rejected("usage: " + name() + (takesButtonWord ? " [left|right|middle]" : "") +
                        " [X Y]");
    }
    return {made};
}

// The commands that make exactly one command of the list.
Commands LineParser::single() {
    struct Form {
        std::string_view name;
        CommandKind kind;
        std::size_t arguments;
        std::string_view usage;
    };
    // A new command of this sort needs a row here, and a case below unless its only argument is a
    // file name, because the default case stores the argument as a path.
    static constexpr Form forms[] = {
        {"move", CommandKind::move, 2, "move X Y"},
        {"wait", CommandKind::wait, 1, "wait MS"},
        {"patience", CommandKind::patience, 1, "patience MS"},
        {"expect-text", CommandKind::expectText, 3, "expect-text COL ROW \"TEXT\""},
        {"expect-contains", CommandKind::expectContains, 1, "expect-contains \"TEXT\""},
        {"expect-attr", CommandKind::expectAttr, 3, "expect-attr COL ROW ATTR"},
        {"expect-pixel", CommandKind::expectPixel, 3, "expect-pixel X Y COLOUR"},
        {"expect-mode", CommandKind::expectMode, 1, "expect-mode text|graphics"},
        {"dump-text", CommandKind::dumpText, 1, "dump-text FILE"},
        {"dump-png", CommandKind::dumpPng, 1, "dump-png FILE"},
        {"dump-tones", CommandKind::dumpTones, 1, "dump-tones FILE"},
    };
    const Form* form = nullptr;
    for (const Form& candidate : forms)
        if (candidate.name == name()) form = &candidate;
    if (!form) return rejected("unknown command " + name());
    // The exact count is checked before the switch, so the cases can index their arguments without
    // further tests.
    if (count() != form->arguments) return rejected("usage: " + std::string(form->usage));

    ScriptCommand made = command(form->kind);
    switch (form->kind) {
        case CommandKind::move:
            // A failed position leaves its message in error_, and the test after the switch then
            // drops the command; the other cases that break early rely on the same test.
            made.position = position(0, -largestCoordinate);
            break;
        case CommandKind::wait:
        case CommandKind::patience:
            if (auto ms = number(0, 0, 100000000, "MS"))
                made.waitMs = static_cast<std::uint64_t>(*ms);
            break;
        case CommandKind::expectText:
        case CommandKind::expectAttr: {
            auto column = number(0, 1, TextConsole::columns, "COL");
            // This bound is fixed because the height of the screen during the run is not known
            // yet. The checks compare the row with the real number of rows later.
            auto row = column ? number(1, 1, 50, "ROW") : std::nullopt;
            if (!row) break;
            made.column = static_cast<int>(*column);
            made.row = static_cast<int>(*row);
            if (form->kind == CommandKind::expectAttr) {
                if (auto attribute = number(2, 0, 255, "ATTR"))
                    made.value = static_cast<int>(*attribute);
            } else if (auto text = cp437String(2, "TEXT")) {
                // Counts the last column the text covers: two characters from column 79 end at 79
                // + 2 - 1 = 80 and fit, three would end at 81. Text expectations compare within
                // one row, so a longer text could never match.
                if (made.column + static_cast<int>(text->size()) - 1 > TextConsole::columns)
                    return rejected("TEXT runs past column 80");
                made.text = *text;
            }
            break;
        }
        case CommandKind::expectContains:
            if (auto text = cp437String(0, "TEXT")) made.text = *text;
            break;
        case CommandKind::expectPixel:
            // The lowest value is 0 here, while pointer commands also accept negative coordinates,
            // because a pixel left of or above the frame does not exist.
            made.position = position(0, 0);
            if (made.position) {
                if (auto colour = number(2, 0, 255, "COLOUR"))
                    made.value = static_cast<int>(*colour);
            }
            break;
        case CommandKind::expectMode: {
            const ScriptToken& mode = argument(0);
            if (mode.quoted || (mode.text != "text" && mode.text != "graphics"))
                return rejected("usage: expect-mode text|graphics");
            made.display = mode.text == "text" ? DisplayKind::text : DisplayKind::graphics;
            break;
        }
        default:  // the dumps
            // A file name may be bare or quoted, and only an empty one is refused here. Whether it
            // can be written shows when the dump is taken.
            if (argument(0).text.empty()) return rejected("FILE is empty");
            made.path = argument(0).text;
            break;
    }
    // Keeps a half-filled command out of the list when a case broke off after a mistake.
    if (!error_.empty()) return {};
    return {made};
}

// Commands that can make several events or have optional arguments are picked out first. Any other
// name goes to single, which also reports the unknown ones. Only press and release take a button
// word; the three click commands carry the button in their name.
Commands LineParser::parse() {
    if (tokens_[0].quoted) return rejected("a line starts with a command, not a string");
    if (name() == "key") return keys();
    if (name() == "type") return typed();
    if (name() == "click") return pointer(CommandKind::click, MouseButton::left, false);
    if (name() == "rclick") return pointer(CommandKind::click, MouseButton::right, false);
    if (name() == "mclick") return pointer(CommandKind::click, MouseButton::middle, false);
    if (name() == "press") return pointer(CommandKind::press, MouseButton::left, true);
    if (name() == "release") return pointer(CommandKind::release, MouseButton::left, true);
    return single();
}

// A carriage return is dropped at the end only, where a line of a CR LF file has one.
std::string trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

ParsedScript parseScript(std::string_view text, const std::string& fileName) {
    Script script;
    script.fileName = fileName;
    std::string errors;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // an editor's byte-order mark
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // The last line may lack its line feed: find then gives npos, and min turns that into the
        // end of the text. The next start is then one past the size, which ends the loop.
        std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        TokenizedLine tokenized = tokenizeScriptLine(line);
        std::string error = tokenized.error;
        if (error.empty() && !tokenized.tokens.empty()) {
            // Moves only the tokens out of the result; commandLength is still needed for the
            // source text, which is cut there to leave out the comment.
            LineParser parser(std::move(tokenized.tokens), lineNumber,
                              trimmed(line.substr(0, tokenized.commandLength)));
            for (ScriptCommand& command : parser.parse())
                script.commands.push_back(std::move(command));
            // Must be read after parse, which is what sets it. On a mistake parse returned an
            // empty list, so nothing of the line was appended above.
            error = parser.error();
        }
        if (!error.empty())
            errors += fileName + ":" + std::to_string(lineNumber) + ": " + error + "\n";
    }
    if (!errors.empty()) {
        // Drops the last line feed, so the messages are separated by line feeds but do not end
        // with one.
        errors.pop_back();
        return {std::nullopt, errors};
    }
    return {std::move(script), {}};
}

// The path doubles as the file name in messages. An empty file is not an error and gives a script
// without commands.
ParsedScript parseScriptFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, path + ": cannot read the script"};
    std::ostringstream content;
    content << file.rdbuf();
    return parseScript(content.str(), path);
}

}  // namespace platform
