// The sound pausing while the window is away: what played pauses where it was and plays on from
// there, what did not play stays as it was.
#include <gtest/gtest.h>

#include "tests/audio_device/DeviceFixture.h"

namespace {

using Suspend = test::DeviceFixture;

TEST_F(Suspend, PausesWhatPlaysAndResumesExactlyThat) {
    auto& engineLoop = MakeSource("EngineLoop", test::ToneClip("Idle", 2.0));
    engineLoop.loop = true;
    auto& reverse = MakeSource("ReverseBeeper", test::ToneClip("Beep", 2.0));
    reverse.loop = true;
    auto& horn = MakeSource("Horn", test::ToneClip("Horn", 2.0));
    auto& stalled = MakeSource("Skid", test::ToneClip("Skid", 2.0)); // paused by pitch 0
    stalled.loop = true;
    engineLoop.Play();
    reverse.Play();
    horn.Play();
    stalled.Play();
    // A third of a second in, so the loops stand well away from offset 0 and a restart could not
    // pass for a resume.
    Step(20);
    // Puts one source in each state that Resume must leave alone: stopped by the game, and paused
    // by its pitch. The step after it carries both to the device before Suspend.
    horn.Stop();
    stalled.pitch = 0;
    Step();
    ALuint loopAl = SourceOf(engineLoop), reverseAl = SourceOf(reverse), hornAl = SourceOf(horn),
           stalledAl = SourceOf(stalled);
    ASSERT_EQ(Int(loopAl, AL_SOURCE_STATE), AL_PLAYING);
    ASSERT_EQ(Int(hornAl, AL_SOURCE_STATE), AL_STOPPED);
    ASSERT_EQ(Int(stalledAl, AL_SOURCE_STATE), AL_PAUSED);

    backend->Suspend();
    EXPECT_TRUE(backend->Suspended());
    EXPECT_EQ(Int(loopAl, AL_SOURCE_STATE), AL_PAUSED);
    EXPECT_EQ(Int(reverseAl, AL_SOURCE_STATE), AL_PAUSED);
    float pausedAt = Float(loopAl, AL_SEC_OFFSET);
    // The device mixes on while the window is away; a frame run meanwhile starts nothing again.
    test::Render(backend->Device(), 0.5);
    engine.Frame(kFrame);
    // A second Suspend finds nothing playing on the device. It must not make the backend forget
    // which sources Resume has to start.
    backend->Suspend();
    EXPECT_EQ(Int(loopAl, AL_SOURCE_STATE), AL_PAUSED);
    EXPECT_FLOAT_EQ(Float(loopAl, AL_SEC_OFFSET), pausedAt);
    EXPECT_TRUE(engineLoop.IsPlaying()) << "the source itself still plays";

    backend->Resume();
    EXPECT_FALSE(backend->Suspended());
    EXPECT_EQ(Int(loopAl, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(Int(reverseAl, AL_SOURCE_STATE), AL_PLAYING);
    // Read before anything is rendered, so the offset must match exactly.
    EXPECT_FLOAT_EQ(Float(loopAl, AL_SEC_OFFSET), pausedAt) << "from where it paused, not the start";
    EXPECT_EQ(Int(hornAl, AL_SOURCE_STATE), AL_STOPPED);
    EXPECT_EQ(Int(stalledAl, AL_SOURCE_STATE), AL_PAUSED);
    // Resume alone is not the whole check: the frames after it must neither pause the loop again
    // nor start the stalled source.
    Step(10);
    EXPECT_EQ(Int(loopAl, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_GT(Float(loopAl, AL_SEC_OFFSET), pausedAt);
    EXPECT_EQ(Int(stalledAl, AL_SOURCE_STATE), AL_PAUSED);
}

TEST_F(Suspend, WhatChangedWhileAwayIsHeardAfterResume) {
    auto& music = MakeSource("Music", test::ToneClip("Music", 3.0));
    music.loop = true;
    auto& door = MakeSource("Door", test::ToneClip("Door", 1.0));
    music.Play();
    Step(5);
    ALuint musicAl = SourceOf(music);
    // Both ids are taken now because the reference to the music dangles once its object is
    // destroyed.
    std::uint64_t musicId = music.VoiceId();

    backend->Suspend();
    door.Play(); // started, and the music dropped, while suspended: the device hears neither yet
    engine.Destroy(music.object());
    Step(3);
    ALuint doorAl = SourceOf(door);
    // The door already has an AL source, but one that was never started; the play waits for
    // Resume.
    EXPECT_EQ(Int(doorAl, AL_SOURCE_STATE), AL_INITIAL);
    // The destroyed music keeps its paused AL source while suspended. It is deleted by the end of
    // the first step after Resume.
    EXPECT_EQ(Int(musicAl, AL_SOURCE_STATE), AL_PAUSED);

    backend->Resume();
    Step();
    EXPECT_EQ(Int(doorAl, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(backend->SourceOf(musicId), 0u);
    EXPECT_EQ(alIsSource(musicAl), AL_FALSE);
}

// The pause here comes from pitch 0. Resume must start only what Suspend paused, not whatever it
// finds in AL_PAUSED.
TEST_F(Suspend, ResumeWithoutSuspendChangesNothing) {
    auto& horn = MakeSource("Horn", test::ToneClip("Horn", 2.0));
    horn.Play();
    Step(3);
    horn.pitch = 0;
    Step();
    ALuint al = SourceOf(horn);
    ASSERT_EQ(Int(al, AL_SOURCE_STATE), AL_PAUSED);
    backend->Resume();
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PAUSED);
}

} // namespace
