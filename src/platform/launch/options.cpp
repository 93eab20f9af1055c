/*
 * Turns the command line into an Options record and builds the help text. parseOptions walks the
 * arguments once, left to right, and stops at the first it cannot accept; the helpers for numbers,
 * byte counts and adapter names give nothing for bad text, which parseOptions turns into a
 * message. That --headless needs --script is checked later, when the launcher makes the front end.
 * Nothing here touches the machine, so the launcher can print help or an error before it
 * configures anything.
 */
#include <cctype>
#include <charconv>

#include "platform/graphics.h"
#include "platform/launch/launcher.h"

namespace platform {
namespace {

std::string upper(std::string text) {
    // The cast matters for bytes above 127: toupper is undefined for a negative value other than
    // EOF, which a signed char would give.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::optional<int> parseWholeNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "4x" stops at the x and gives nothing. A leading
    // minus is accepted, so "-2" comes back as -2 and the caller has to check the range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string conversionsText(const ProgramInfo& info) {
    // Without conversions the heading is left out too, and the usage text ends after its option
    // list.
    if (info.conversions.empty()) return {};
    std::string text =
        "\nConversions, instead of running the program (status 0, or 1 after an error):\n";
    for (const Conversion& conversion : info.conversions)
        text += "  " + info.name + " " + conversion.option + " " + conversion.arguments +
                "\n      " + conversion.summary + "\n";
    return text;
}

}  // namespace

std::optional<std::uint64_t> parseByteCount(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t multiplier = 1;
    std::string digits = text;
    char last = static_cast<char>(std::tolower(static_cast<unsigned char>(text.back())));
    // "400k" becomes the digits "400" and the multiplier 1024, so 409600 bytes; "2M" gives
    // 2097152. Without a suffix the digits stay whole and the multiplier is 1.
    if (last == 'k' || last == 'm') {
        multiplier = last == 'k' ? 1024 : 1024 * 1024;
        digits.pop_back();
    }
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A lone "k" leaves no digits and is refused, as are a sign, a blank, a second suffix or a
    // number too large for 64 bits.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    // Tested by division, before the product can wrap: with k the largest value let through is
    // 18014398509481983, and one more would multiply to exactly 2 to the 64th, which wraps to 0.
    if (value > UINT64_MAX / multiplier) return std::nullopt;
    return value * multiplier;
}

std::optional<int> adapterDriver(const std::string& name) {
    // The names must stay in upper case, since the wanted name is raised before the comparison.
    // HERC and HERCMONO, like ATT and ATT400, are two spellings of one driver.
    static const std::pair<const char*, int> adapters[] = {
        {"CGA", driver::cga},           {"MCGA", driver::mcga},       {"EGA", driver::ega},
        {"EGA64", driver::ega64},       {"EGAMONO", driver::egaMono}, {"HERC", driver::hercMono},
        {"HERCMONO", driver::hercMono}, {"ATT", driver::att400},      {"ATT400", driver::att400},
        {"VGA", driver::vga},           {"PC3270", driver::pc3270}};
    std::string wanted = upper(name);
    for (const auto& [adapterName, number] : adapters)
        if (wanted == adapterName) return number;
    return std::nullopt;
}

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    auto fail = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves the loop's own index on, so the value is not read again as an argument of its own.
        // It is taken as it stands, even when it begins with a dash; at the end of the line there
        // is nothing to take.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return arguments[++i];
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--no-mouse") {
            options.noMouse = true;
        } else if (argument == "--mute") {
            options.mute = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--desktop") {
            options.desktop = true;
        } else if (argument == "--script") {
            auto path = value();
            if (!path) return fail("--script needs a file");
            options.scriptPath = *path;
        } else if (argument == "--heap-size") {
            auto text = value();
            auto bytes = text ? parseByteCount(*text) : std::nullopt;
            // Covers both a missing value and one that parseByteCount refuses, since either leaves
            // bytes empty.
            if (!bytes)
                return fail("--heap-size needs a number of bytes, such as 409600, 400k or 2M");
            options.heapSizeBytes = *bytes;
        } else if (argument == "--printer") {
            auto sink = value();
            // An empty sink must not get through: the launcher looks at its first character to
            // tell a command from a file.
            if (!sink || sink->empty()) return fail("--printer needs a file, |command or none");
            options.printerSink = *sink;
        } else if (argument == "--adapter") {
            auto name = value();
            // The launcher looks the name up again and uses the result without a test, so only a
            // name that adapterDriver knows may be stored.
            if (!name || !adapterDriver(*name))
                return fail(
                    "--adapter needs one of CGA, MCGA, EGA, EGA64, EGAMONO, HERC, ATT, VGA, "
                    "PC3270");
            options.adapter = upper(*name);
        } else if (argument == "--scale") {
            auto text = value();
            auto scale = text ? parseWholeNumber(*text) : std::nullopt;
            // Zero is refused because Options uses it for "no scale given", which picks the
            // largest that fits.
            if (!scale || *scale < 1 || *scale > 16)
                return fail("--scale needs a whole number from 1 to 16");
            options.scale = *scale;
        } else if (!argument.empty() && argument.front() != '-' && !options.path) {
            // The first argument without a leading dash becomes the path, wherever it stands among
            // the options; a second one ends the parse with the message below.
            options.path = argument;
        } else if (!argument.empty() && argument.front() != '-') {
            return fail("only one file or directory may be named: " + argument);
        } else {
            // An empty argument and a single dash end up here as well, since neither can be a
            // path.
            return fail("unknown option: " + argument);
        }
    }
    return {options, {}};
}

std::string usageText(const ProgramInfo& info) {
    // The extension and the default heap size are filled in from the program's data and NodeHeap,
    // so those parts of the text follow a change there; the adapter names and option list are
    // written out by hand and must be kept in step with parseOptions.
    return "usage: " + info.name + " [options] [FILE" + info.treeExtension + " | DIRECTORY]\n" +
           info.title +
           "\n\n"
           "The program works in the current directory, or in the directory of the tree file or\n"
           "the directory named, where it opens that file: every file it reads and writes lies\n"
           "there.\n\n"
           "  --headless         run without a window, on virtual time (needs --script)\n"
           "  --script FILE      play the input of a script (see the README)\n"
           "  --heap-size BYTES  size of the node heap, such as 409600, 400k or 2M (default " +
           std::to_string(NodeHeap::defaultCapacity) +
           ")\n"
           "  --printer SINK     a file to append printed lines to, |command to pipe each\n"
           "                     print job to, or none (default |lp when lp has a default\n"
           "                     destination, else none)\n"
           "  --no-mouse         run as if no mouse driver were loaded\n"
           "  --adapter NAME     report another graphics adapter: CGA, MCGA, EGA, EGA64,\n"
           "                     EGAMONO, HERC, ATT, VGA (default), PC3270\n"
           "  --mute             no sound\n"
           "  --desktop          as started from the desktop: without a file, work in a folder\n"
           "                     of the program's own in the documents folder\n"
           "  --scale N          window scale factor (default: the largest that fits)\n"
           "  --help             this text\n"
           "  --version          the version\n" +
           conversionsText(info);
}

}  // namespace platform
