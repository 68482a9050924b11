// The intro timeline on the virtual clock: clips, cues in order, one end call, a restart on enable.
#include <gtest/gtest.h>

#include "engine/anim/Timeline.h"
#include "engine/core/Engine.h"

namespace {

// Runs frames of 0.1 s. The small slack absorbs rounding: ten additions of 0.1 end just below 1.0,
// and without it a run of 1 s would take an eleventh frame.
void run(engine::Engine& engine, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.1)
        engine.Frame(0.1);
}

TEST(Timeline, PlaysClipsCallsCuesInOrderAndEndsOnce) {
    engine::Engine engine;
    engine::Object& cameraman = engine.CreateObject("Camera1");
    // Created inactive, so that the clip, cues and end call are in place before SetActive(true)
    // starts the timeline.
    engine::Object& o = engine.CreateObject("TimeLineObj", nullptr, false);
    auto& timeline = o.AddComponent<engine::Timeline>();
    timeline.duration = 2;
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->position = {{0, {0, 0, 0}}, {2, {10, 0, 0}}};
    timeline.AddClip(cameraman, clip);
    std::vector<std::string> calls;
    // Added in reverse, so the order of the calls must come from the cue times.
    timeline.AddCue(1.5, [&] { calls.push_back("late"); });
    timeline.AddCue(0.5, [&] { calls.push_back("early"); });
    timeline.SetOnEnd([&] { calls.push_back("end"); });
    o.SetActive(true);
    run(engine, 1.0);
    // Half of the 2 s clip gives x = 5; one frame more or less moves it by 0.5, within the
    // tolerance.
    EXPECT_NEAR(cameraman.LocalPosition().x, 5, 0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
    run(engine, 3.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late", "end"}));
    EXPECT_FLOAT_EQ(cameraman.LocalPosition().x, 10);
    o.SetActive(false);
    o.SetActive(true);
    // No frame has run since: enabling alone puts the camera back on the first key.
    EXPECT_FLOAT_EQ(cameraman.LocalPosition().x, 0);
    run(engine, 3.0);
    EXPECT_EQ(calls.size(), 6u);
}

TEST(AnimationClip, HoldsTheEndValuesOutsideItsKeys) {
    std::vector<engine::Keyframe> keys{{1, {1, 1, 1}}, {3, {3, 3, 3}}};
    EXPECT_EQ(engine::AnimationClip::Sample(keys, 0).x, 1);
    // Halfway between the keys at 1 and 3, hence 1 + 0.5 * (3 - 1) = 2.
    EXPECT_EQ(engine::AnimationClip::Sample(keys, 2).x, 2);
    EXPECT_EQ(engine::AnimationClip::Sample(keys, 9).x, 3);
}

} // namespace
