/*
 * Draws moving figures on the text screen and random or flashing effects on the graphics screen,
 * each call blocking until its effect is over. The figures move by blanking the old cell, writing
 * a character in the next one and pausing. The graphics effects take their limits from screenMaxX
 * and screenMaxY in the program state, so those must be set beforehand. titleScreen enters
 * graphics mode and returns to text by itself, while closingEffect draws in whatever mode its
 * caller has set.
 */
#include "shell/animations.h"

#include <string>

#include "core/program_state.h"
#include "platform/colours.h"
#include "platform/machine.h"
#include "shell/bilingual.h"

namespace shell {

namespace {

using platform::colour::brown;
using platform::colour::yellow;
constexpr int largestTextSize = 10;

// The runner's two strides and the walker's two steps.
constexpr std::uint8_t runnerEven = 183;  // ╖
constexpr std::uint8_t runnerOdd = 189;   // ╜
constexpr std::uint8_t walkerOdd = 214;   // ╓
constexpr std::uint8_t walkerEven = 211;  // ╙

void writeCharAt(int column, int row, std::uint8_t character) {
    platform::TextConsole& screen = platform::screen();
    screen.gotoXY(column, row);
    screen.writeChar(character);
}

// A random point of the band [first, last]; nothing when the band is empty.
bool randomIn(int first, int last, int& value) {
    // The test also keeps random from getting a range of zero or less. With screenMaxY 479 the top
    // band is 0 to 162, so random(163) is added to 0.
    if (last < first) return false;
    value = first + platform::machine().clock().random(last - first + 1);
    return true;
}

void putPoint(int x, int y, int colour) {
    platform::machine().graphics().putPixel(x, y, colour);
}

// One step of the star field: a point in each of the four bands around the central rectangle.
void starStep(int left, int top, int right, int bottom) {
    platform::Machine& pc = platform::machine();
    const int maxX = core::state().screenMaxX;
    const int maxY = core::state().screenMaxY;
    // The four points of a step share one colour from 0 to 14; a point in colour 0 can blank an
    // earlier one.
    const int colour = pc.clock().random(15);
    int y = 0;
    int x = 0;
    if (randomIn(0, top - 1, y)) putPoint(pc.clock().random(maxX), y, colour);
    if (randomIn(bottom + 1, maxY, y)) putPoint(pc.clock().random(maxX), y, colour);
    if (randomIn(right + 1, maxX, x)) putPoint(x, pc.clock().random(maxY), colour);
    if (randomIn(0, left - 1, x)) putPoint(x, pc.clock().random(maxY), colour);
}

// Draws the title line under line, one size larger each time, while it still fits the width. With
// a font of 8 by 8 pixels at size 1, the 12 characters take 96 pixels per size: on a screen with
// screenMaxX 639, size 6 (576) is drawn and size 7 (672) ends the loop.
void writeTitle(platform::Graphics& graphics) {
    const std::string title = text("  KANTELVO  ");
    int y = 0;
    int size = 1;
    graphics.setColour(yellow);
    graphics.setTextStyle(platform::Font::defaultFont, platform::TextDirection::horizontal, size);
    // The library's sizes end at 10; a screen wider than the title at that size stops there.
    while (graphics.textWidth(title) < core::state().screenMaxX && size <= largestTextSize) {
        graphics.outTextXY(50, y, title);
        y += graphics.textHeight(title);
        ++size;
        // Must be set before the loop test, since textWidth measures in the current style.
        graphics.setTextStyle(platform::Font::defaultFont, platform::TextDirection::horizontal,
                              size);
    }
}

// Each stroke fans out four thick lines from the end of the previous stroke's first line.
void drawStrokes(platform::Graphics& graphics) {
    platform::Clock& clock = platform::machine().clock();
    const int maxX = core::state().screenMaxX;
    const int maxY = core::state().screenMaxY;
    // With a highest colour of 15 this gives 3, so strokes use colours 1 to 3 and not the
    // background's 0.
    const int colours = graphics.maxColour() / 4;
    graphics.setLineStyle(platform::LineStyle::solid, platform::thickWidth);
    int startX = maxX;
    int startY = maxY - 150;
    for (int stroke = 0; stroke < 10; ++stroke) {
        graphics.setColour(1 + clock.random(colours));
        // Strokes climb 30 pixels at a time: with maxY 479 they end at 419, 389 and so on up to
        // 149.
        const int y = maxY - 60 - 30 * stroke;
        const int endX = clock.random(maxX / 3);
        graphics.line(startX, startY, endX, y);
        for (int ray = 0; ray < 3; ++ray) graphics.line(startX, startY, clock.random(maxX), y);
        startX = endX;
        startY = y;
        graphics.moveTo(startX, startY);
        platform::machine().pauseMs(200);
    }
}

// The background flashes through palette register 0 while the speaker growls.
void flashBackground() {
    platform::Machine& pc = platform::machine();
    const std::uint8_t saved = pc.video().paletteRegister(0);
    constexpr int tonesHz[] = {100, 90, 80};
    int toneIndex = 0;
    auto flash = [&](int value, int lengthMs) {
        pc.video().setPaletteRegister(0, static_cast<std::uint8_t>(value));
        pc.sound(tonesHz[toneIndex]);
        toneIndex = (toneIndex + 1) % 3;
        pc.pauseMs(lengthMs);
    };
    // Four flashes of 120 ms (5, 20, 35, 50), then sixteen of 80 ms (5 to 245). The tone index
    // runs on across both loops, so the second begins at 90 Hz.
    for (int value = 5; value <= 50; value += 15) flash(value, 120);
    for (int value = 5; value <= 245; value += 16) flash(value, 80);
    pc.noSound();
    // Without this the background would keep the last flash value.
    pc.video().setPaletteRegister(0, saved);
}

}  // namespace

void leftRunner(int row) {
    platform::Machine& pc = platform::machine();
    pc.console().textColor(brown);
    for (int column = 14; column >= 1; --column) {
        // Columns 12, 8 and 4 sound 600 Hz and then 400 Hz, which goes on through the columns
        // between them until the next stride or the noSound after the loop.
        const bool stride = column % 4 == 0;
        if (stride) pc.sound(600);
        pc.pauseMs(40);
        writeCharAt(column + 1, row, ' ');
        writeCharAt(column, row, column % 2 == 0 ? runnerEven : runnerOdd);
        if (stride) pc.sound(400);
        pc.pauseMs(60);
    }
    pc.noSound();
    // Writing the last blank leaves the cursor in column 2, where callers continue.
    writeCharAt(1, row, ' ');
}

// Each step writes a blank over the previous figure and the new figure one column further on. With
// firstColumn 5 and 3 steps the figure appears in columns 6, 7 and 8 and stays in 8; the text
// colour is left brown.
void walkingFigure(int row, int firstColumn, int steps, int stepMs, bool blankAfterFigure) {
    platform::Machine& pc = platform::machine();
    platform::TextConsole& screen = pc.console();
    screen.textColor(brown);
    for (int step = 1; step <= steps; ++step) {
        screen.gotoXY(firstColumn + step - 1, row);
        screen.writeChar(' ');
        screen.writeChar(step % 2 == 1 ? walkerOdd : walkerEven);
        if (blankAfterFigure) screen.writeChar(' ');
        pc.pauseMs(stepMs);
    }
}

void closingEffect() {
    platform::Machine& pc = platform::machine();
    pc.clock().randomize();
    const int centreX = core::state().screenMaxX / 2;
    const int centreY = core::state().screenMaxY / 2;
    // The rectangle is 183 by 153 pixels and is never painted: it stays as it was because starStep
    // places points only outside it.
    const int left = centreX - 91;
    const int right = centreX + 91;
    const int top = centreY - 76;
    const int bottom = centreY + 76;
    for (int step = 0; step < 16000 && !pc.keyPressed(); ++step) starStep(left, top, right, bottom);
}

void titleScreen() {
    platform::Machine& pc = platform::machine();
    platform::Graphics& graphics = pc.graphics();
    graphics.setGraphicsMode(graphics.mode());
    pc.clock().randomize();
    writeTitle(graphics);
    drawStrokes(graphics);
    flashBackground();
    graphics.restoreTextMode();
}

}  // namespace shell
