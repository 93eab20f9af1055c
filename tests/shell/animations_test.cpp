/*
 * Runs the shell's animations on a simulated machine and compares what they showed, sounded and
 * left behind with exact numbers. The recorder serves as the machine's front end: at each pause it
 * stores the watched text row, the background register and the kind of display, then moves the
 * clock on by the length of the pause. Key polls cost 1 ms each, so an effect that only polls can
 * be measured too. The tests run one animation to its end and then go through the stored moments,
 * the speaker's tones and the final screen or framebuffer.
 */
#include "shell/animations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/fresh_start.h"

namespace {

// What was on show at every pause of an animation.
struct Moment {
    std::uint64_t lengthMs;
    std::string row;  // the text row under watch
    std::uint8_t backgroundRegister;
    platform::DisplayKind display;
};

class RecordingFrontEnd : public platform::FrontEnd {
  public:
    int watchedRow = 1;
    std::vector<Moment> moments;
    platform::Framebuffer firstGraphicsPause;

    void poll(platform::Machine& machine, platform::PollKind) override {
        // The clock has to move here: the closing effect polls without pausing, and its test
        // counts the polls by the elapsed milliseconds.
        machine.clock().advanceBy(1);
    }
    void pause(platform::Machine& machine, std::uint64_t ms) override {
        // The frame is copied only if no pause came before it, so this check has to stand ahead of
        // the push_back below. A first pause in text mode would leave the frame as constructed.
        if (machine.video().display() == platform::DisplayKind::graphics && moments.empty())
            firstGraphicsPause = machine.video().frame();
        // Stored before the clock advances, so a moment holds what stays on show for the whole of
        // its pause.
        moments.push_back({ms, machine.console().rowText(watchedRow),
                           machine.video().paletteRegister(0), machine.video().display()});
        machine.clock().advanceBy(ms);
    }
};

class Animations : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::machine().setFrontEnd(&recorder);
        testsupport::freshStart(core::Program::kantelvo);
    }
    // The recorder is a member of the fixture and dies with it, so the machine must let go of the
    // pointer first.
    void TearDown() override { platform::machine().setFrontEnd(nullptr); }

    void fillRow(int row) {
        platform::screen().gotoXY(1, row);
        // The row is filled with '#' so that cells an animation blanks can be told from cells it
        // never touched.
        platform::screen().write(std::string(20, '#'));
    }
    static std::uint8_t characterAt(const std::string& row, int column) {
        // Columns count from 1 and the string from 0. Without the cast a character such as 183
        // would be negative where char is signed and would not equal the expected number.
        return static_cast<std::uint8_t>(row[column - 1]);
    }

    void startGraphics() {
        int driver = platform::driver::vga, mode = 2;
        platform::machine().graphics().init(driver, mode, "");
        ASSERT_EQ(platform::machine().graphics().result(), platform::graphicsError::ok);
        core::state().screenMaxX = platform::machine().graphics().maxX();
        core::state().screenMaxY = platform::machine().graphics().maxY();
    }

    RecordingFrontEnd recorder;
};

TEST_F(Animations, LeftRunnerRunsToColumnOneAndLeavesTheRowBlank) {
    core::state().soundEffects = false;  // the runner's steps sound all the same
    recorder.watchedRow = 15;
    fillRow(15);
    shell::leftRunner(15);

    platform::TextConsole& screen = platform::screen();
    // Columns 1 to 15 are blank and column 16 keeps its '#', so the run touches nothing to the
    // right of 15.
    EXPECT_EQ(screen.rowText(15).substr(0, 16), std::string(15, ' ') + "#");
    EXPECT_EQ(screen.whereX(), 2);
    EXPECT_EQ(screen.whereY(), 15);
    EXPECT_EQ(screen.cellAt(1, 15).attribute, 6);
    // 14 columns at 100 ms each. The second pause of a step is 60 ms, which leaves 40 ms for the
    // first.
    EXPECT_EQ(platform::machine().clock().nowMs(), 1400u);

    // Each column shows its stride during the second part of its step; the column to its
    // right is already blank.
    ASSERT_EQ(recorder.moments.size(), 28u);
    for (int column = 14; column >= 1; --column) {
        SCOPED_TRACE(column);
        // Two moments per column, the second one wanted: column 14 is at index 1, column 13 at 3
        // and column 1 at 27.
        const Moment& shown = recorder.moments[(14 - column) * 2 + 1];
        EXPECT_EQ(shown.lengthMs, 60u);
        EXPECT_EQ(characterAt(shown.row, column), column % 2 == 0 ? 183 : 189);
        EXPECT_EQ(characterAt(shown.row, column + 1), ' ');
    }

    struct Expected {
        int frequencyHz;
        std::uint64_t startMs, lengthMs;
    };
    // A step sounds on every fourth column. Column 12 begins at (14 - 12) * 100 = 200 ms, column 8
    // at 600 and column 4 at 1000. The 600 Hz tone fills the 40 ms part, then 400 Hz holds until
    // the next step or the end at 1400.
    const Expected tones[] = {{600, 200, 40},  {400, 240, 360}, {600, 600, 40},
                              {400, 640, 360}, {600, 1000, 40}, {400, 1040, 360}};
    auto played = platform::machine().speaker().tones(platform::machine().clock().nowMs());
    ASSERT_EQ(played.size(), std::size(tones));
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(played[i].frequencyHz, tones[i].frequencyHz);
        EXPECT_EQ(played[i].startMs, tones[i].startMs);
        EXPECT_EQ(played[i].lengthMs, tones[i].lengthMs);
    }
    EXPECT_EQ(platform::machine().speaker().currentFrequencyHz(), 0);
}

TEST_F(Animations, WalkingFigureStepsRightAndUnderTheFileMenuDragsABlank) {
    for (bool blankAfterFigure : {false, true}) {
        SCOPED_TRACE(blankAfterFigure);
        // The second pass needs its own start and an empty list of moments, or the indexes below
        // would still point at the first pass.
        testsupport::freshStart(core::Program::kantelvo);
        recorder.moments.clear();
        recorder.watchedRow = 14;
        fillRow(14);
        // Four steps from column 3: step 1 blanks column 3 and puts the figure in 4, step 4 blanks
        // 6 and leaves it in 7. The last argument decides whether column 8, just ahead of the
        // figure, is blanked as well.
        shell::walkingFigure(14, 3, 4, 90, blankAfterFigure);

        ASSERT_EQ(recorder.moments.size(), 4u);
        for (int step = 1; step <= 4; ++step) {
            const std::string& row = recorder.moments[step - 1].row;
            EXPECT_EQ(recorder.moments[step - 1].lengthMs, 90u);
            EXPECT_EQ(characterAt(row, 2 + step), ' ') << "step " << step;
            EXPECT_EQ(characterAt(row, 3 + step), step % 2 == 1 ? 214 : 211) << "step " << step;
        }
        const std::string row = platform::screen().rowText(14);
        EXPECT_EQ(row.substr(0, 6), "##    ");
        EXPECT_EQ(characterAt(row, 7), 211);
        EXPECT_EQ(characterAt(row, 8), blankAfterFigure ? ' ' : '#');
        EXPECT_EQ(characterAt(row, 9), '#');
        EXPECT_EQ(platform::screen().cellAt(7, 14).attribute, 6);
    }
}

TEST_F(Animations, ClosingEffectLeavesTheCentreBlackAndUsesColoursUpTo14) {
    startGraphics();
    shell::closingEffect();
    EXPECT_EQ(platform::machine().clock().nowMs(), 16000u) << "one key test per step";

    const platform::Framebuffer& frame = platform::machine().video().frame();
    // Centre 319, 239: the rectangle 228..410 by 163..315.
    int centrePoints = 0, above = 0, below = 0, leftSide = 0, rightSide = 0, white = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const std::uint8_t colour = frame.at(x, y);
            if (colour == 0) continue;
            if (colour == 15) ++white;
            // The bounds are inclusive and lie 91 columns and 76 rows from the centre: 319 - 91 =
            // 228 and 239 + 76 = 315.
            if (x >= 228 && x <= 410 && y >= 163 && y <= 315) ++centrePoints;
            // A point near a corner counts twice; (100, 100) is both above and on the left.
            if (y < 163) ++above;
            if (y > 315) ++below;
            if (x < 228) ++leftSide;
            if (x > 410) ++rightSide;
        }
    }
    EXPECT_EQ(centrePoints, 0);
    EXPECT_EQ(white, 0);
    EXPECT_GT(above, 1000);
    EXPECT_GT(below, 1000);
    EXPECT_GT(leftSide, 1000);
    EXPECT_GT(rightSide, 1000);
}

TEST_F(Animations, ClosingEffectStopsAtAWaitingKeyAndLeavesIt) {
    startGraphics();
    platform::machine().keyboard().push({'x', 45});
    shell::closingEffect();
    // One poll and no more: the key is found at the first test, before any pixel is drawn, and
    // stays in the buffer for the next reader.
    EXPECT_EQ(platform::machine().clock().nowMs(), 1u);
    EXPECT_EQ(platform::machine().keyboard().size(), 1);
    const auto& pixels = platform::machine().video().frame().pixels;
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), static_cast<long>(pixels.size()));
}

TEST_F(Animations, TitleScreenDrawsFlashesAndReturnsToText) {
    startGraphics();
    // Back to text, so that the title screen has to switch to graphics by itself. The screen size
    // stored by startGraphics stays in the program state.
    platform::machine().graphics().restoreTextMode();
    shell::titleScreen();

    EXPECT_EQ(platform::machine().video().display(), platform::DisplayKind::text);
    ASSERT_EQ(recorder.moments.size(), 10u + 4u + 16u);

    // The title grows while "  KANTELVO  " (12 characters of 8 pixels) is narrower than 639:
    // sizes 1 to 6, whose lines end at y = 8 * (1 + ... + 6) = 168.
    const platform::Framebuffer& frame = recorder.firstGraphicsPause;
    int yellowInLastLine = 0, yellowBelow = 0, yellowLeftOfStart = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.at(x, y) != 14) continue;
            if (y >= 120 && y < 168) ++yellowInLastLine;
            if (y >= 168) ++yellowBelow;
            if (x < 50) ++yellowLeftOfStart;
        }
    }
    EXPECT_GT(yellowInLastLine, 0);
    EXPECT_EQ(yellowBelow, 0);
    EXPECT_EQ(yellowLeftOfStart, 0);

    for (int stroke = 0; stroke < 10; ++stroke) {
        EXPECT_EQ(recorder.moments[stroke].lengthMs, 200u) << "stroke " << stroke;
        EXPECT_EQ(recorder.moments[stroke].display, platform::DisplayKind::graphics);
    }
    std::vector<int> flashes;
    // 5, 20, 35 and 50: the four slower flashes. The second series has 16 values, and its higher
    // ones wrap: 69 is expected as 5 and 245 as 53.
    for (int value = 5; value <= 50; value += 15) flashes.push_back(value);
    for (int value = 5; value <= 245; value += 16)
        flashes.push_back(value & 63);  // six-bit register
    const std::vector<Moment> flashMoments(recorder.moments.begin() + 10, recorder.moments.end());
    auto played = platform::machine().speaker().tones(platform::machine().clock().nowMs());
    // The speaker has as many tones as there are flashes, so the ten strokes before them are
    // silent.
    ASSERT_EQ(played.size(), flashes.size());
    const int tonesHz[] = {100, 90, 80};
    for (std::size_t i = 0; i < flashes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flashMoments[i].backgroundRegister, flashes[i]);
        EXPECT_EQ(flashMoments[i].lengthMs, i < 4 ? 120u : 80u);
        // The three pitches run on across both series: flash 4, the first of the fast ones, gets
        // 90 Hz and not 100.
        EXPECT_EQ(played[i].frequencyHz, tonesHz[i % 3]);
        EXPECT_EQ(played[i].lengthMs, flashMoments[i].lengthMs);
    }
    EXPECT_EQ(platform::machine().speaker().currentFrequencyHz(), 0);
}

}  // namespace
