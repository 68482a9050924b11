/*
 * Drives sources through frames of 1/60 s and checks when they play, where they stand in the clip
 * and what stops them. The fixture owns one engine; MakeSource adds a speaker with a tone of known
 * length, and FramesUntilStopped steps that engine until the source ends. Sources made in the same
 * test share the engine, so one step advances them together.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/ToneClip.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Starts a source from its first frame, as game code does.
struct Starter : engine::Component {
    engine::AudioSource* source = nullptr;
    void OnFrame() override {
        // The source must be set before the first frame, since it is used without a null check.
        if (engine().clock().FrameCount() == 1) source->Play();
    }
};

struct SourceFixture : ::testing::Test {
    engine::AudioSource& MakeSource(double clipSeconds, bool active = true) {
        engine::Object& o = engine.CreateObject("Speaker", nullptr, active);
        auto& source = o.AddComponent<engine::AudioSource>();
        source.SetClip(test::ToneClip("Tone", clipSeconds));
        return source;
    }
    // Frames until the source stops, or -1 when it still plays after `limit` frames.
    int FramesUntilStopped(engine::AudioSource& source, int limit = 600) {
        // Counts from 1, so the result is the number of frames run, including the one in which the
        // source stopped.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Frame(kFrame);
            if (!source.IsPlaying()) return frame;
        }
        return -1;
    }
    engine::Engine engine;
};

TEST_F(SourceFixture, StopsWhenTheClipHasPlayedToItsEndAtItsPitch) {
    struct Case {
        float pitch;
        double clipSeconds;
        int frames; // clip length / pitch, in 1/60 s frames
    };
    for (Case c : {Case{1, 1.0, 60}, Case{2, 1.0, 30}, Case{0.5f, 0.5, 60}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        auto& source = MakeSource(c.clipSeconds);
        source.pitch = c.pitch;
        source.Play();
        int frames = FramesUntilStopped(source);
        // Sixty additions of 1/60 may land just under the clip's length, hence the one spare
        // frame.
        EXPECT_GE(frames, c.frames);
        EXPECT_LE(frames, c.frames + 1);
        EXPECT_EQ(source.Time(), 0.0);
    }
}

TEST_F(SourceFixture, ALoopingSourceKeepsGoingAndWrapsItsPosition) {
    auto& source = MakeSource(1.0);
    source.loop = true;
    source.Play();
    EXPECT_EQ(FramesUntilStopped(source, 200), -1);
    EXPECT_TRUE(source.IsPlaying());
    // 200 frames are 3.333 s, three full passes of the 1 s clip, which leaves 0.333 s.
    EXPECT_NEAR(source.Time(), 200 * kFrame - 3.0, 1e-6);
}

TEST_F(SourceFixture, PlaysOnInRealTimeUnlessItFollowsTheTimeScale) {
    auto& music = MakeSource(1.0);
    auto& world = MakeSource(1.0);
    world.followsTimeScale = true;
    music.Play();
    world.Play();
    // Scale 0 freezes the source that follows it without stopping it: it still counts as playing,
    // with a voice rate of 0.
    engine.clock().SetTimeScale(0);
    for (int i = 0; i < 30; ++i)
        engine.Frame(kFrame);
    EXPECT_NEAR(music.Time(), 30 * kFrame, 1e-6);
    EXPECT_EQ(world.Time(), 0.0);
    EXPECT_TRUE(world.IsPlaying());
    EXPECT_EQ(world.ToVoice().rate, 0.0f);
}

TEST_F(SourceFixture, PlayRestartsFromTheBeginning) {
    auto& source = MakeSource(1.0);
    source.Play();
    for (int i = 0; i < 20; ++i)
        engine.Frame(kFrame);
    ASSERT_GT(source.Time(), 0.2);
    source.Play();
    EXPECT_EQ(source.Time(), 0.0);
    int frames = FramesUntilStopped(source); // the whole clip again
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61);
}

TEST_F(SourceFixture, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    auto& empty = MakeSource(1.0);
    empty.SetClip(nullptr);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());

    auto& hidden = MakeSource(1.0, false);
    hidden.Play();
    EXPECT_FALSE(hidden.IsPlaying());
}

TEST_F(SourceFixture, DeactivatingDisablingOrChangingTheClipStopsIt) {
    auto& a = MakeSource(1.0);
    auto& b = MakeSource(1.0);
    auto& c = MakeSource(1.0);
    for (auto* s : {&a, &b, &c})
        s->Play();
    engine.Frame(kFrame);
    // The three are checked without another frame, so stopping has to take effect at once.
    a.object().SetActive(false);
    b.SetEnabled(false);
    c.SetClip(test::ToneClip("Other", 1.0));
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_FALSE(c.IsPlaying());
    c.SetClip(c.Clip()); // the same clip again changes nothing
    c.Play();
    c.SetClip(c.Clip());
    EXPECT_TRUE(c.IsPlaying());
}

TEST_F(SourceFixture, AClipStartedDuringAFrameStartsMovingInTheNext) {
    auto& source = MakeSource(1.0);
    auto& starter = engine.CreateObject("Starter").AddComponent<Starter>();
    starter.source = &source;
    engine.Frame(kFrame);
    EXPECT_TRUE(source.IsPlaying());
    // Play ran inside the frame, and none of that frame's time is credited to the clip; the next
    // frame adds the first 1/60 s.
    EXPECT_EQ(source.Time(), 0.0);
    engine.Frame(kFrame);
    EXPECT_NEAR(source.Time(), kFrame, 1e-9);
}

TEST_F(SourceFixture, SeekingStaysInsideTheClip) {
    auto& source = MakeSource(1.0);
    source.SetTime(5);
    // Out-of-range positions are pulled to the nearer end; the tolerance allows for an end just
    // short of 1.0.
    EXPECT_NEAR(source.Time(), 1.0, 1e-6);
    source.SetTime(-1);
    EXPECT_EQ(source.Time(), 0.0);
}

} // namespace
