/*
 * Steps an engine through fixed frames and checks when coroutines and delayed calls of a component
 * go on. Timeline's routines add a word to notes around each wait; the tests start them, run
 * frames and count the words. A routine runs at once up to its first wait, and after that Frame
 * resumes it until it finishes, throws, is stopped, or its owner goes inactive or is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A component whose routines note what they reach, so the tests read like timelines.
struct Timeline : Component {
    std::vector<std::string> notes;

    Routine GameWait(double seconds) {
        // Noted before the first wait, so it shows what StartRoutine itself runs.
        notes.push_back("begin");
        co_await WaitSeconds{seconds};
        notes.push_back("game");
    }
    Routine RealWait(double seconds) {
        co_await WaitRealtime{seconds};
        notes.push_back("real");
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame{};
            notes.push_back("frame");
        }
    }
    Routine Child() {
        co_await NextFrame{};
        notes.push_back("child");
    }
    Routine Parent() {
        // The parent goes on in the same frame in which the child ends; the await costs no frame
        // of its own.
        co_await Child();
        notes.push_back("parent");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    // The flag is read through the pointer in later frames, so it must outlive the routine.
    Routine UntilFlag(bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        notes.push_back("until");
    }
    Routine AtEnd() {
        co_await EndOfFrame{};
        notes.push_back("end");
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    // Initialised from engine, which therefore has to be declared first. The engine owns the
    // component, so t must not be used once its destruction has been carried out.
    Timeline& t = engine.CreateObject("T").AddComponent<Timeline>();
    void Run(double seconds) {
        // Rounds to the nearest whole frame, as the division may land just under it: 0.9 seconds
        // gives 54 frames and 1.05 gives 63.
        for (int i = 0, n = int(seconds / kFrame + 0.5); i < n; ++i)
            engine.Frame(kFrame);
    }
    int count(const std::string& note) const { return int(std::count(t.notes.begin(), t.notes.end(), note)); }
};

TEST_F(RoutineTest, RunsToFirstWaitBeforeStartReturns) {
    t.StartRoutine(t.GameWait(1));
    EXPECT_EQ(t.notes, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, GameWaitStandsStillAtTimeScaleZeroWhileRealWaitGoesOn) {
    t.StartRoutine(t.GameWait(1));
    t.StartRoutine(t.RealWait(1));
    engine.clock().SetTimeScale(0);
    Run(2);
    EXPECT_EQ(count("real"), 1);
    EXPECT_EQ(count("game"), 0);
    engine.clock().SetTimeScale(1);
    // 54 frames are still short of the 60 that the wait needs, and the 12 run next take it to 66.
    // The two seconds at scale zero must count for nothing.
    Run(0.9);
    EXPECT_EQ(count("game"), 0);
    Run(0.2);
    EXPECT_EQ(count("game"), 1);
}

// Sixty additions of 1/60 need not give exactly 1 in floating point, yet the wait must not slip to
// frame 61.
TEST_F(RoutineTest, OneSecondWaitIsSixtyFrames) {
    t.StartRoutine(t.GameWait(1));
    for (int i = 0; i < 60; ++i)
        engine.Frame(kFrame);
    EXPECT_EQ(count("game"), 1);
}

TEST_F(RoutineTest, TinyWaitIsOneFrame) {
    t.StartRoutine(t.GameWait(0.0001));
    engine.Frame(kFrame);
    EXPECT_EQ(count("game"), 1);
}

TEST_F(RoutineTest, WaitsResumeAtMostOncePerFrame) {
    t.StartRoutine(t.Frames());
    engine.Frame(kFrame);
    EXPECT_EQ(count("frame"), 1);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    // One frame more than the loop has waits: the count must stay at 3 once the routine has ended.
    engine.Frame(kFrame);
    EXPECT_EQ(count("frame"), 3);
}

TEST_F(RoutineTest, AwaitedRoutineFinishesFirst) {
    t.StartRoutine(t.Parent());
    engine.Frame(kFrame);
    EXPECT_EQ(t.notes, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(RoutineTest, StopByNameStopsEveryInstanceOfThatName) {
    t.StartRoutine("GameWait", t.GameWait(1));
    t.StartRoutine("GameWait", t.GameWait(1));
    // The name belongs to the start and not to the coroutine: this runs GameWait too, but survives
    // the stop below and gives the single "game".
    t.StartRoutine("Other", t.GameWait(1));
    t.StopRoutine("GameWait");
    Run(1.5);
    EXPECT_EQ(count("game"), 1);
}

TEST_F(RoutineTest, StopByHandleStopsOnlyThatOne) {
    auto first = t.StartRoutine(t.GameWait(1));
    t.StartRoutine(t.GameWait(1));
    t.StopRoutine(first);
    Run(1.5);
    EXPECT_EQ(count("game"), 1);
}

TEST_F(RoutineTest, EndsWhenObjectGoesInactiveEvenIfReactivated) {
    t.StartRoutine(t.GameWait(0.5));
    t.object().SetActive(false);
    // Reactivation must not revive the routine. Its half second would be over within the 60 frames
    // run next, so a survivor would show up.
    t.object().SetActive(true);
    Run(1);
    EXPECT_EQ(count("game"), 0);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, EndsWhenOwnerDestroyed) {
    t.StartRoutine(t.GameWait(0.1));
    engine.Destroy(t.object());
    Run(1); // no use of the destroyed component
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsRoutineAndIsLogged) {
    test::LogCapture log;
    t.StartRoutine("Throws", t.Throws());
    Run(0.1);
    // The log names the routine by the string given to StartRoutine.
    EXPECT_TRUE(log.Contains("Timeline on 'T': routine Throws: routine failed"));
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    t.StartRoutine(t.UntilFlag(&flag));
    Run(0.5);
    EXPECT_EQ(count("until"), 0);
    flag = true;
    engine.Frame(kFrame);
    EXPECT_EQ(count("until"), 1);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    t.StartRoutine(t.AtEnd());
    engine.Frame(kFrame);
    EXPECT_EQ(count("end"), 1);
}

TEST_F(RoutineTest, DelayedCallsRunInGameTimeAndCanBeCancelled) {
    int runs = 0, cancelled = 0;
    t.CallLater("Run", 1, [&] { ++runs; });
    t.CallLater("Cancel", 1, [&] { ++cancelled; });
    t.CancelCall("Cancel");
    engine.clock().SetTimeScale(0);
    Run(2);
    EXPECT_EQ(runs, 0);
    engine.clock().SetTimeScale(1);
    // Three frames beyond the 60 that one second needs. The call has waited through the time at
    // scale zero without coming due.
    Run(1.05);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(RoutineTest, DelayedCallsDieWithTheirOwner) {
    int runs = 0;
    t.CallLater("Run", 0.1, [&] { ++runs; });
    engine.Destroy(t.object());
    Run(1);
    EXPECT_EQ(runs, 0);
}

TEST_F(RoutineTest, DelayedCallsThatStartRoutinesLeaveTheOtherCallsDue) {
    int later = 0;
    // Both calls fall due together, and this one starts a routine while the due calls are being
    // worked through. The second must still run, and only once.
    t.CallLater("Start", 0.1, [&] { t.StartRoutine(t.GameWait(1)); });
    t.CallLater("Later", 0.1, [&] { ++later; });
    Run(0.2);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(count("begin"), 1);
}

} // namespace
