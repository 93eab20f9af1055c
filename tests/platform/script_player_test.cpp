/*
 * Checks how a script is played against a running program: when its keys and pointer events go in,
 * when its expectations are judged and how the run ends. A program here is a function that polls
 * the machine, and those polls give the player its turn to deliver an event, look at the screen or
 * end the run with a RunEnded exception. That is why many programs loop without an exit. Time is
 * the machine's own clock, which polls and pauses move on, so waits and limits can be checked to
 * the millisecond. A failed run has status 99 and names the script line at fault.
 */
#include "platform/script/script_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/headless/headless_front_end.h"

namespace platform {
namespace {

// Runs a program loop on a fresh machine with the headless front end playing a script, the
// way the launcher does: a RunEnded from anywhere ends the run, then finish() has its say.
class ScriptPlayerTest : public ::testing::Test {
  protected:
    struct Outcome {
        int status = 0;
        std::string errors;
    };

    // Runs the program once on the shared machine and returns the final status with the messages.
    // The machine is not reset here, so a test that plays more than once must see to it that
    // screen and clock from the run before do no harm.
    Outcome play(const std::string& scriptText, const std::function<void(Machine&)>& program) {
        ParsedScript parsed = parseScript(scriptText, "test.script");
        EXPECT_TRUE(parsed.script) << parsed.error;
        std::ostringstream errors;
        HeadlessFrontEnd frontEnd(parsed.script ? *parsed.script : Script{}, errors);
        pc.setFrontEnd(&frontEnd);
        int status = 0;
        try {
            program(pc);
        } catch (const RunEnded& ended) {
            status = ended.exitStatus;
        }
        // The status so far is passed through finish, which may replace it: a program that ended
        // with 0 or 3 still gets 99 when its last expectations fail.
        status = frontEnd.finish(pc, status);
        // The front end is local to this function while the machine lives on, so the pointer must
        // not stay behind.
        pc.setFrontEnd(nullptr);
        return {status, errors.str()};
    }

    static void write(Machine& machine, int column, int row, const std::string& text) {
        machine.console().gotoXY(column, row);
        machine.console().write(text);
    }

    // Reads keys until Esc, as a program's main loop does.
    static void readUntilEscape(Machine& machine) {
        // When the script has no Esc left, the loop is ended by the exception thrown out of
        // readKey.
        while (machine.readKey() != platform::keys::escape) {
        }
    }

    Machine pc;
};

TEST_F(ScriptPlayerTest, AKeyComesOnlyAfterThePreviousOneWasTakenAndTheProgramSettled) {
    std::string read;
    int largestBuffer = 0;
    std::vector<int> pollsUntilNextKey;
    Outcome outcome = play("type \"ab\"\nkey Esc\n", [&](Machine& machine) {
        int pollsSinceRead = 0;
        for (;;) {
            // A slow reader: it sees the key at once but takes it ten polls later.
            int waited = 0;
            while (!machine.keyPressed()) ++pollsSinceRead;
            ++pollsSinceRead;
            pollsUntilNextKey.push_back(pollsSinceRead);
            // These ten polls with the key still in the buffer are the chance for the next key to
            // slip in too early. The largest buffer size seen must therefore stay at 1.
            while (waited++ < 10) {
                machine.keyPressed();
                largestBuffer = std::max(largestBuffer, machine.keyboard().size());
            }
            std::uint8_t key = machine.readKey();
            read += static_cast<char>(key);
            pollsSinceRead = 0;
            if (key == platform::keys::escape) return;
        }
    });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(read, "ab\x1b");
    EXPECT_EQ(largestBuffer, 1);
    // The program has to poll settlePolls times after a read, and the key comes with the poll
    // after those.
    constexpr int settled = 1 + DeliveryRule::settlePolls;
    EXPECT_EQ(pollsUntilNextKey, (std::vector<int>{settled, settled, settled}))
        << "the first key waits for the program to settle after its start";
}

TEST_F(ScriptPlayerTest, APointerEventIsTakenOnlyByAPointerPoll) {
    std::vector<std::uint16_t> events;
    pc.mouse().reset();
    // The mask 0x7F asks for all seven conditions, so an unexpected one would show up in the list
    // as well.
    pc.mouse().setHandler(0x7F, [&](std::uint16_t conditions, std::uint16_t, int, int) {
        events.push_back(conditions);
    });
    bool escapeBeforePointerPoll = false, escapeAtPointerPoll = false;
    MouseDriver::Status seen;
    Outcome outcome = play("click 80 40\nkey Esc\n", [&](Machine& machine) {
        // The click stands before Esc in the script, so key polls must neither take the click nor
        // let the key overtake it.
        for (int i = 0; i < 100; ++i) escapeBeforePointerPoll |= machine.keyPressed();
        machine.poll(PollKind::pointer);
        // The query after this poll is the one that takes the click; the next event waits.
        escapeAtPointerPoll = !machine.keyboard().empty();
        seen = machine.mouse().status();
        readUntilEscape(machine);
    });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_FALSE(escapeBeforePointerPoll);
    EXPECT_FALSE(escapeAtPointerPoll);
    EXPECT_EQ(seen.x, 80);
    EXPECT_EQ(seen.y, 40);
    EXPECT_EQ(seen.buttons, 0);  // a click is a press and a release in one event
    EXPECT_EQ(events, (std::vector<std::uint16_t>{mouseEvent::moved, mouseEvent::leftPressed,
                                                  mouseEvent::leftReleased}));
}

TEST_F(ScriptPlayerTest, PointerEventsFollowAtSuccessivePointerPollsAndTheRunEndsAfterTheLast) {
    pc.mouse().reset();
    std::vector<int> xs;
    int pollsAfterLast = 0;
    Outcome outcome = play("press 10 10\nmove 20 20\nrelease right 30 30\n", [&](Machine& machine) {
        // The loop has no exit of its own; the run ends when poll throws after the last look, and
        // play catches that.
        for (;;) {
            machine.poll(PollKind::pointer);
            MouseDriver::Status status = machine.mouse().status();
            // A position is noted only when it differs from the one before, so the list shows the
            // order of the events and not the number of polls between them.
            if (xs.empty() || xs.back() != status.x) xs.push_back(status.x);
            if (status.x == 30) ++pollsAfterLast;
        }
    });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(xs, (std::vector<int>{320, 10, 20, 30}));  // the pointer starts mid-screen
    // Each poll lets 1 ms pass: the run goes on for the last look after the last event was
    // taken, and ends at the poll after it.
    EXPECT_EQ(pollsAfterLast, 1 + static_cast<int>(ScriptPlayer::lastLookMs));
}

TEST_F(ScriptPlayerTest, AWaitIsTakenOnceItsTimeHasPassed) {
    std::uint64_t deliveredAt = 0, keyAt = 0;
    Outcome outcome = play("key a\nwait 1000\nkey Esc\n", [&](Machine& machine) {
        machine.readKey();
        deliveredAt = machine.clock().nowMs();
        readUntilEscape(machine);
        keyAt = machine.clock().nowMs();
    });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_GE(keyAt, deliveredAt + 1000);
    // The upper bound allows for settling twice, at 1 ms a poll, and 3 ms more.
    EXPECT_LE(keyAt, deliveredAt + 1003 + 2 * DeliveryRule::settlePolls);
}

TEST_F(ScriptPlayerTest, ACheckBeforeAWaitMayHoldUntilTheWaitHasPassed) {
    // The program answers a key only after polling 20 more times, as a view's wait loop does.
    auto slowProgram = [](Machine& machine) {
        // The three runs share one machine, and without this an "Answer" left by the run before
        // would satisfy the check too early.
        machine.console().clearScreen();
        machine.readKey();
        for (int poll = 0; poll < 20; ++poll) machine.keyPressed();
        write(machine, 1, 1, "Answer");
        readUntilEscape(machine);
    };
    EXPECT_EQ(play("key a\nexpect-text 1 1 \"Answer\"\nwait 50\nkey Esc\n", slowProgram).status, 0);
    EXPECT_EQ(play("key a\nexpect-text 1 1 \"Answer\"\nkey Esc\n", slowProgram).status, 99)
        << "without a pause the check is judged when the next key goes in";
    // No key is left to end the loop, so the player ends the run itself. The 20 polls fit into its
    // last look, and the answer is on the screen when the check is judged.
    EXPECT_EQ(play("key a\nexpect-text 1 1 \"Answer\"\n", slowProgram).status, 0)
        << "after the last line the program has its last look";
}

TEST_F(ScriptPlayerTest, AMessageShownOnlyDuringAPauseCounts) {
    auto program = [](bool pauses) {
        return [pauses](Machine& machine) {
            machine.readKey();
            write(machine, 1, 1, "Saved");
            // The pause gives the player a look at the screen between writing and clearing.
            // Without it the text comes and goes between two polls and is not seen.
            if (pauses) machine.pauseMs(500);
            machine.console().clearScreen();
            readUntilEscape(machine);
        };
    };
    const char* script = "key a\nexpect-text 1 1 \"Saved\"\nkey Esc\n";
    EXPECT_EQ(play(script, program(true)).status, 0);
    pc.reset();
    Outcome unseen = play(script, program(false));
    EXPECT_EQ(unseen.status, 99);
    EXPECT_NE(unseen.errors.find("test.script:2:"), std::string::npos) << unseen.errors;
}

TEST_F(ScriptPlayerTest, AFailedExpectationEndsWithStatus99AndSaysWhatTheScreenHeld) {
    bool secondKeyCame = false;
    Outcome outcome =
        play("# greeting\nkey a\nexpect-text 3 2 \"Hello\"\nkey b\n", [&](Machine& machine) {
            machine.readKey();
            write(machine, 1, 2, "  Howdy there");
            // The failed check ends the run inside this readKey, so the assignment is not reached
            // and the flag stays false.
            secondKeyCame = machine.readKey() == 'b';
        });
    EXPECT_EQ(outcome.status, 99);
    EXPECT_FALSE(secondKeyCame);
    EXPECT_NE(outcome.errors.find("test.script:3: this did not hold: expect-text 3 2 \"Hello\""),
              std::string::npos)
        << outcome.errors;
    // The report cuts as many characters from the screen as were expected, so the five of "Hello"
    // give "Howdy" and not the rest of the row.
    EXPECT_NE(outcome.errors.find("the screen showed there: \"Howdy\""), std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("row 2 was: \"  Howdy there\""), std::string::npos)
        << outcome.errors;
}

TEST_F(ScriptPlayerTest, TheScreenAtTheDeliveryPollDoesNotCountForTheNewEvent) {
    // "Ready" is on the screen when the key arrives and gone once the program has it; an
    // expectation after the key must see what the key did, not what was there before.
    Outcome outcome = play("expect-text 1 1 \"Ready\"\nkey a\nexpect-text 1 1 \"Ready\"\nkey Esc\n",
                           [](Machine& machine) {
                               write(machine, 1, 1, "Ready");
                               machine.readKey();
                               machine.console().clearScreen();
                               readUntilEscape(machine);
                           });
    EXPECT_EQ(outcome.status, 99);
    EXPECT_NE(outcome.errors.find("test.script:3:"), std::string::npos) << outcome.errors;
}

TEST_F(ScriptPlayerTest, TextExpectationsFailWhileGraphicsAreShown) {
    Outcome outcome = play("key a\nexpect-contains \"menu\"\nkey Esc\n", [](Machine& machine) {
        // The word is written before the switch to graphics, so the check has to fail because text
        // is not shown, not because the word was missing.
        write(machine, 1, 1, "menu");
        machine.readKey();
        int driver = 0, mode = 0;
        machine.graphics().init(driver, mode, "");
        readUntilEscape(machine);
    });
    EXPECT_EQ(outcome.status, 99);
    EXPECT_NE(outcome.errors.find("graphics screen (640 x 480) was shown"), std::string::npos)
        << outcome.errors;
}

TEST_F(ScriptPlayerTest, AnEventNobodyTakesEndsTheRunAfterTheStallLimit) {
    struct Case {
        const char* name;
        std::function<void(Machine&)> program;
        const char* message;
    };
    // The message depends on how far the event got: still in the buffer, or read by a program that
    // did not poll afterwards. Pausing moves the clock but does not count as polling, so the
    // second and third programs stall although they have taken their key.
    const Case cases[] = {
        {"polls keys but never reads",
         [](Machine& machine) {
             for (;;) machine.keyPressed();
         },
         "test.script:1: the program did not take this event: key a"},
        {"reads one key, then only pauses",
         [](Machine& machine) {
             machine.readKey();
             for (;;) machine.pauseMs(1000);
         },
         "test.script:1: the program took this event but did not poll again: key a"},
        {"reads the last key, then only pauses",
         [](Machine& machine) {
             machine.readKey();
             machine.readKey();
             for (;;) machine.pauseMs(1000);
         },
         "test.script:2: the program took this event but did not poll again: key b"},
    };
    for (const Case& c : cases) {
        // The clock is compared with the limit from zero below, so it has to start again for each
        // case.
        pc.reset();
        Outcome outcome = play("key a\nkey b\n", c.program);
        EXPECT_EQ(outcome.status, 99) << c.name;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos)
            << c.name << ": " << outcome.errors;
        EXPECT_GE(pc.clock().nowMs(), ScriptPlayer::stallLimitMs) << c.name;
        // A single pause of 1000 ms may begin just before the limit and run past it; the other 10
        // ms leave room for polls.
        EXPECT_LE(pc.clock().nowMs(), ScriptPlayer::stallLimitMs + 1010) << c.name;
    }
}

TEST_F(ScriptPlayerTest, AfterPatienceAnUntakenEventIsLeftWithTheMachineAndTheNextFollows) {
    bool released = false;
    pc.mouse().reset();
    // Just the release is reported, so the flag turns true when the click has been delivered in
    // full.
    pc.mouse().setHandler(mouseEvent::leftReleased,
                          [&](std::uint16_t, std::uint16_t, int, int) { released = true; });
    std::uint64_t clickSeenAtMs = 0;
    Outcome outcome = play("patience 500\nkey a\nclick 80 40\nkey Esc\n", [&](Machine& machine) {
        // A screen that reads only the pointer, until it has been clicked.
        while (!released) machine.poll(PollKind::pointer);
        clickSeenAtMs = machine.clock().nowMs();
        EXPECT_EQ(machine.readKey(), 'a');  // the key waited in the buffer
        readUntilEscape(machine);
    });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The key is left alone for the 500 ms of patience, then the click follows within 100 ms. The
    // key stays in the buffer and is read before Esc.
    EXPECT_GE(clickSeenAtMs, 500u);
    EXPECT_LT(clickSeenAtMs, 600u);
}

TEST_F(ScriptPlayerTest, PatienceStillEndsARunWhoseProgramNoLongerPolls) {
    Outcome outcome = play("patience 500\nkey a\nkey b\n", [](Machine& machine) {
        machine.readKey();
        // Patience covers events that were not taken. This key was taken, so the missing polls
        // still end the run.
        for (;;) machine.pauseMs(1000);
    });
    EXPECT_EQ(outcome.status, 99);
    EXPECT_NE(outcome.errors.find("took this event but did not poll again: key a"),
              std::string::npos)
        << outcome.errors;
}

TEST_F(ScriptPlayerTest, WhenTheProgramEndsByItselfTheLastGroupIsJudged) {
    struct Case {
        const char* farewell;
        int programStatus;
        int expectedStatus;
    };
    // Expectations that hold leave the program's own status, 0 or 3, as it is; a failed one turns
    // either into 99.
    const Case cases[] = {{"Bye", 0, 0}, {"Bye", 3, 3}, {"Oops", 0, 99}, {"Oops", 3, 99}};
    for (const Case& c : cases) {
        pc.reset();
        Outcome outcome = play("key Esc\nexpect-contains \"Bye\"\n", [&](Machine& machine) {
            readUntilEscape(machine);
            write(machine, 1, 25, c.farewell);
            // A status other than 0 leaves through endProgram and 0 by a plain return, so both
            // ways of ending are judged.
            if (c.programStatus != 0) machine.endProgram(c.programStatus);
        });
        EXPECT_EQ(outcome.status, c.expectedStatus) << c.farewell << " " << c.programStatus;
        if (c.expectedStatus == 99) {
            EXPECT_NE(outcome.errors.find(" 25|Oops"), std::string::npos) << outcome.errors;
        }
    }
}

TEST_F(ScriptPlayerTest, LinesLeftWhenTheProgramEndsAreNamedButKeepItsStatus) {
    // The unplayed expectation would not hold, but it is only reported and not judged, so the
    // status stays 0.
    Outcome outcome = play("key Esc\nkey a\nexpect-contains \"never\"\n", readUntilEscape);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.errors.find(
                  "test.script:2: the program ended (exit status 0) before this line was played"),
              std::string::npos)
        << outcome.errors;
}

TEST_F(ScriptPlayerTest, DumpsShowTheSettledScreenAndTheTonesSoFar) {
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "script_player_dumps";
    std::filesystem::create_directories(folder);
    std::string text = (folder / "screen.txt").string(), tones = (folder / "tones.txt").string();
    std::string script =
        "key a\ndump-text \"" + text + "\"\ndump-tones \"" + tones + "\"\nkey Esc\n";
    Outcome outcome = play(script, [](Machine& machine) {
        machine.readKey();
        // The two bytes are box-drawing characters of code page 437 and come out as UTF-8 in the
        // file. The blanks after "Hi" are dropped.
        write(machine, 1, 1, "\xC9\xCD Hi   ");  // ╔═ Hi
        write(machine, 3, 3, "x");
        machine.sound(440);
        machine.pauseMs(100);
        machine.noSound();
        machine.sound(880);
        readUntilEscape(machine);
    });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::ifstream screenFile(text);
    std::stringstream screen;
    screen << screenFile.rdbuf();
    // Empty rows are kept: three lines here and 22 line ends make the 25 rows of the screen.
    EXPECT_EQ(screen.str(), "╔═ Hi\n\n  x\n" + std::string(22, '\n'));
    std::ifstream toneFile(tones);
    std::stringstream played;
    played << toneFile.rdbuf();
    // The sounding tone counts with its length so far: the dump is taken once the program has
    // settled after the key.
    const int settled = 1 + DeliveryRule::settlePolls;
    // A line holds frequency, start and length in ms. The first tone starts when the key arrives,
    // at 1 ms a poll, and lasts the 100 ms of the pause; the second starts right after it.
    EXPECT_EQ(played.str(), "440 " + std::to_string(settled) + " 100\n880 " +
                                std::to_string(settled + 100) + " " + std::to_string(settled) +
                                "\n");
}

TEST_F(ScriptPlayerTest, ADumpThatCannotBeWrittenFailsTheRun) {
    Outcome outcome =
        play("key a\ndump-text /nonexistent-folder/screen.txt\nkey Esc\n", readUntilEscape);
    EXPECT_EQ(outcome.status, 99);
    EXPECT_NE(outcome.errors.find("test.script:2: cannot write /nonexistent-folder/screen.txt"),
              std::string::npos)
        << outcome.errors;
}

TEST_F(ScriptPlayerTest, AScriptOfChecksOnlyIsJudgedOnceTheProgramHasSettled) {
    int polls = 0;
    Outcome outcome = play("expect-text 1 1 \"Title\"\nexpect-mode text\n", [&](Machine& machine) {
        write(machine, 1, 1, "Title");
        for (;;) {
            machine.keyPressed();
            ++polls;
        }
    });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The checks are judged within the poll at which the last look has passed (1 ms a poll).
    EXPECT_EQ(polls + 1, static_cast<int>(ScriptPlayer::lastLookMs));
}

TEST_F(ScriptPlayerTest, AWindowKeepsRunningAfterTheLastLine) {
    ParsedScript parsed = parseScript("key a\nexpect-contains \"a\"\n", "test.script");
    std::ostringstream errors;
    // The player is driven directly, without a front end, so the test decides when it is polled
    // and how far the clock moves.
    ScriptPlayer player(*parsed.script, errors, ScriptPlayer::AtEnd::carryOn);
    while (pc.keyboard().empty()) player.poll(pc, PollKind::key);  // until the key is due
    ASSERT_EQ(pc.readKey(), 'a');
    // The check after the key is judged at a later poll, so the text has to be written before the
    // loop below.
    pc.console().write("a");
    for (int i = 0; i < 10; ++i) {
        // Each step is as long as the stall limit, and still the player must neither throw nor
        // report anything once its script is played.
        pc.clock().advanceBy(ScriptPlayer::stallLimitMs);
        player.poll(pc, PollKind::key);
    }
    EXPECT_TRUE(player.played());
    EXPECT_EQ(player.finish(pc, 0), 0);
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace platform
