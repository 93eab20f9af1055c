#include "shell/graphics_mode.h"

#include <optional>
#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "shell/console_helpers.h"

namespace shell {
namespace {

using platform::machine;
using platform::screen;
platform::Graphics& graphics() {
    return machine().graphics();
}

// The drivers are linked in, so the library is given a path that names no directory.
constexpr std::string_view driverPath = " ";

// What the heap was charged on the 16-bit machine for the tables set up beside the drivers.
constexpr std::size_t helpTextBufferBytes = 16281;

void charge(std::size_t bytes) {
    machine().heap().allocate(bytes, 1, 1);
}

void registerOrExit(platform::LinkedItem item, std::string_view name) {
    if (graphics().registerItem(item) < 0) graphicsErrorExit(name);
}

bool isBlank(char character) {
    return character == ' ' || character == '\t';
}

// A whole number as the console's integer input takes it: blanks around it, an optional
// sign, digits, and nothing else before the next blank. Nothing when the line holds no such
// number or one that a 16-bit integer cannot hold.
std::optional<int> wholeNumber(const std::string& line) {
    std::size_t at = 0;
    while (at < line.size() && isBlank(line[at])) ++at;
    bool negative = false;
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) negative = line[at++] == '-';
    std::size_t firstDigit = at;
    long value = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        value = value * 10 + (line[at++] - '0');
        if (value > 32768) return std::nullopt;
    }
    if (at == firstDigit || (at < line.size() && !isBlank(line[at]))) return std::nullopt;
    if (negative) value = -value;
    if (value > 32767) return std::nullopt;
    return static_cast<int>(value);
}

// Reads lines until one is not empty, as integer input passes over line ends.
std::optional<int> readWholeNumber() {
    for (;;) {
        std::string line = machine().readLine();
        bool empty = true;
        for (char character : line) empty = empty && isBlank(character);
        if (!empty) return wholeNumber(line);
    }
}

void writeWarning() {
    drawBox(1, 8, 48, 23, 9, 3);
    writeAt(3, 9, say("IF YOU GIVE unsuitable values", "Jos annat sopimattomia arvoja, voi"));
    writeAt(3, 10,
            say("your may have some troubles in graphics", "näyttöruudussa  ilmetä ongelmia"));
    writeAt(3, 11, say("press k to continue ", "grafiikkatiloissa ... paina  k jos haluat "));
    writeAt(3, 12,
            say("or any other key to exit", "jatkaa tai jotain muuta näppäintä poistaksesi"));
}

void writeRecentSettingsAndAlternatives() {
    const core::ProgramState& live = core::state();
    screen().textColor(4);
    screen().gotoXY(3, 14);
    screen().write(say("RECENT SETTINGS: driver: ", "NYKYINEN TILA: ajuri: "));
    screen().writeNumber(live.graphDriver);
    screen().write(say(" , mode: ", " , tila: "));
    screen().writeNumber(live.graphMode);
    screen().textColor(9);
    writeAt(3, 15,
            say("Alternatives , modes in brackets: CGA=1(0..4),",
                "Vaihtoehtoajurit,tilat suluissa: CGA=1(0..4),"));
    writeAt(3, 16, text("MCGA=2 (0..5),EGA=3 (0..1),EGA64=4 (0..1),"));
    writeAt(3, 17, text("EGAMono=5 (3),HercMono=7 (0),ATT=8 (0..5),"));
    writeAt(3, 18, text("VGA=9 (0..2), PC3270=10 (0)"));
}

}  // namespace

void graphicsErrorExit(std::string_view name) {
    std::string message(platform::Graphics::errorMessage(graphics().result()));
    screen().write(text(name) + ": " + text(message));
    screen().writeLine();
    machine().endProgram(1);
}

std::uint64_t heapChargedAtStart(const core::ProgramTraits& traits) {
    return traits.lookupTableBytes + helpTextBufferBytes;
}

void registerGraphics() {
    charge(core::traits().lookupTableBytes);
    if (core::traits().lookupTablesClearNameFound) core::state().nameFound = false;
    registerOrExit(platform::LinkedItem::cgaDriver, "CGA");
    registerOrExit(platform::LinkedItem::egaVgaDriver, "EGA/VGA");
    registerOrExit(platform::LinkedItem::hercDriver, "Herc");
    registerOrExit(platform::LinkedItem::attDriver, "AT&T");
    registerOrExit(platform::LinkedItem::pc3270Driver, "PC 3270");
    charge(helpTextBufferBytes);
    registerOrExit(platform::LinkedItem::smallFont, "Small");
}

void detectGraphics() {
    core::ProgramState& live = core::state();
    int driver = 0, mode = 0;
    graphics().detect(driver, mode);
    if (driver > platform::driver::vga) {
        driver = platform::driver::vga;
        mode = 2;
    }
    // Nothing is drawn here: the start only learns the screen's size, so the result of the
    // initialisation is not looked at.
    graphics().init(driver, mode, driverPath);
    live.graphDriver = driver;
    live.graphMode = mode;
    live.screenMaxX = graphics().maxX();
    live.screenMaxY = graphics().maxY();
    graphics().restoreTextMode();
    screen().setTextAttribute(7);
    screen().clearScreen();
    screen().textColor(14);
}

DialogOutcome graphicsModeDialog() {
    writeWarning();
    std::uint8_t key = machine().readKey();
    if (key == 0) machine().readKey();
    if (!isYes(key)) return DialogOutcome::leaveToMainLoop;
    writeRecentSettingsAndAlternatives();

    core::ProgramState& live = core::state();
    screen().textColor(4);
    writeAt(2, 19, say(core::traits().driverPrompt));
    std::optional<int> driver = readWholeNumber();
    live.graphDriver = driver.value_or(0);
    if (!driver) return DialogOutcome::leaveToMainLoop;

    writeAt(2, 20, say("type the mode number         : ", "anna näyttötilannumero  : "));
    std::optional<int> mode = readWholeNumber();
    live.graphMode = mode.value_or(0);
    if (!mode) return DialogOutcome::leaveToMainLoop;

    writeAt(2, 21, say("OK, exit by mouse", "OK, poistu hiiren avulla"));
    // The way out is EXIT: it blinks now, on the dialog's background.
    screen().textColor(140);
    writeAt(60, 20, say("EXIT", "POISTU"));
    return DialogOutcome::backToConfiguration;
}

void reinitialiseGraphics() {
    core::ProgramState& live = core::state();
    graphics().init(live.graphDriver, live.graphMode, driverPath);
    graphics().restoreTextMode();
}

}  // namespace shell
