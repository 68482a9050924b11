/*
 * Checks how an AL source follows its engine source: settings, pausing, play position, clip
 * changes and errors. The engine's model is the authority on time, and the device is moved to it
 * only when the two are too far apart, since a needless seek would be audible. Step() moves both
 * clocks together; calling Render() alone lets the device run ahead, and Engine::Frame() alone
 * advances the model and lets the backend react without mixing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "tests/audio_device/DeviceFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Voices = test::DeviceFixture;

TEST_F(Voices, ASourceBecomesAnAlSourceThatFollowsIt) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    auto& horn = MakeSource("Horn", test::ToneClip("Horn", 2.0));
    horn.group = mixer->Sfx();
    horn.volume = 0.5f;
    horn.pitch = 1.5f;
    horn.loop = true;
    horn.Play();
    Step();

    ALuint al = SourceOf(horn);
    ASSERT_NE(al, 0u);
    EXPECT_EQ(alIsSource(al), AL_TRUE);
    EXPECT_FLOAT_EQ(Float(al, AL_GAIN), 0.5f);
    EXPECT_FLOAT_EQ(Float(al, AL_PITCH), 1.5f);
    EXPECT_EQ(Int(al, AL_LOOPING), AL_TRUE);
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_NE(Int(al, AL_BUFFER), 0);

    // -6.0206 dB is 10^(-6.0206 / 20) = 0.5, so the gain becomes 0.5 * 0.5 = 0.25.
    mixer->SetExposedLevel("SfxEx", -6.0206f); // half the level: group levels multiply the gain
    horn.loop = false;
    horn.pitch = 0.75f;
    Step();
    EXPECT_NEAR(Float(al, AL_GAIN), 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(Float(al, AL_PITCH), 0.75f);
    EXPECT_EQ(Int(al, AL_LOOPING), AL_FALSE);

    horn.Stop();
    Step();
    // Stopping keeps the AL source for a later play; only destroying the object deletes it.
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_STOPPED);

    std::uint64_t id = horn.VoiceId();
    engine.Destroy(horn.object());
    Step();
    EXPECT_EQ(alIsSource(al), AL_FALSE);
    EXPECT_EQ(backend->SourceOf(id), 0u);
}

TEST_F(Voices, PitchZeroPausesAndAnyPitchResumes) {
    auto& engineSound = MakeSource("Engine", test::ToneClip("Idle", 3.0));
    engineSound.Play();
    Step(12);
    ALuint al = SourceOf(engineSound);
    ASSERT_EQ(Int(al, AL_SOURCE_STATE), AL_PLAYING);

    engineSound.pitch = 0;
    Step();
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PAUSED);
    float pausedAt = Float(al, AL_SEC_OFFSET);
    // Half a second of mixing, during which neither a seek nor a restart may touch the paused
    // source.
    Step(30);
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PAUSED);
    EXPECT_FLOAT_EQ(Float(al, AL_SEC_OFFSET), pausedAt);

    engineSound.pitch = 2;
    Step();
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_FLOAT_EQ(Float(al, AL_PITCH), 2.0f);
    // It resumed where it stood: no seek back to the start.
    EXPECT_NEAR(Float(al, AL_SEC_OFFSET), engineSound.Time(), engine::OpenAlVoice::kDriftSeconds);
    EXPECT_GT(Float(al, AL_SEC_OFFSET), pausedAt);
}

TEST_F(Voices, TheWorldsSoundsStandStillWithTheGameAndMenusPlayOn) {
    auto& world = MakeSource("Traffic", test::ToneClip("Traffic", 3.0));
    world.followsTimeScale = true;
    auto& music = MakeSource("Music", test::ToneClip("Music", 3.0));
    world.Play();
    music.Play();
    Step(3);
    // Only the source with followsTimeScale set is held by the game clock; the music has it unset
    // and plays on.
    engine.clock().SetTimeScale(0);
    Step(3);
    EXPECT_EQ(Int(SourceOf(world), AL_SOURCE_STATE), AL_PAUSED);
    EXPECT_EQ(Int(SourceOf(music), AL_SOURCE_STATE), AL_PLAYING);
    engine.clock().SetTimeScale(1);
    Step();
    EXPECT_EQ(Int(SourceOf(world), AL_SOURCE_STATE), AL_PLAYING);
}

TEST_F(Voices, AVoicePausedBeforeItStartsStartsAtTheModelsTime) {
    auto& radio = MakeSource("Radio", test::ToneClip("Song", 3.0));
    radio.pitch = 0;
    radio.Play();
    radio.SetTime(1.25);
    Step(5);
    ALuint al = SourceOf(radio);
    // Not compared with AL_PAUSED, since a source that has never played may still be in its
    // initial state.
    EXPECT_NE(Int(al, AL_SOURCE_STATE), AL_PLAYING);
    radio.pitch = 1;
    // A frame without rendering, so the offset read below is the one the voice was started at. The
    // model advances first: 1.25 + 1/60 = 1.2667 is where the device begins.
    engine.Frame(kFrame);
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_NEAR(Float(al, AL_SEC_OFFSET), radio.Time(), 1e-3);
    EXPECT_NEAR(radio.Time(), 1.25 + kFrame, 1e-6);
}

TEST_F(Voices, ADeviceThatDriftsFromTheModelIsMovedBack) {
    auto& song = MakeSource("Song", test::ToneClip("Song", 5.0));
    song.Play();
    Step(10);
    ALuint al = SourceOf(song);

    // Within the tolerance the device plays on undisturbed.
    test::Render(backend->Device(), 0.03);
    // The device has gained 0.03 s and the model then gains 1/60 s, which leaves them about 0.013
    // s apart. An unchanged offset shows that no seek took place.
    float ahead = Float(al, AL_SEC_OFFSET);
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(Float(al, AL_SEC_OFFSET), ahead);

    // Past it, the device goes to the model's time: the device ran on by itself...
    test::Render(backend->Device(), 0.2);
    // Now the device stands near 0.397 s and the model at 0.2 s, so the device is moved back by
    // almost 0.2 s.
    engine.Frame(kFrame);
    EXPECT_NEAR(Float(al, AL_SEC_OFFSET), song.Time(), 1e-3);
    // ...or the game moved the position.
    song.SetTime(3.5);
    engine.Frame(kFrame);
    // The tolerance takes in the frame just run, which puts the model at 3.5 + 1/60.
    EXPECT_NEAR(Float(al, AL_SEC_OFFSET), 3.5, 0.02);
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PLAYING);
}

// Drift in a loop has to be measured around the seam. Here the model ends at about 0.983 s and the
// device at about 0.013 s: plain subtraction gives 0.97 s, but the way round the 1 s loop is only
// 0.03 s.
TEST_F(Voices, ALoopThatWrappedOnTheDeviceFirstIsNotADrift) {
    auto& idle = MakeSource("Idle", test::ToneClip("Idle", 1.0));
    idle.loop = true;
    idle.Play();
    Step();
    idle.SetTime(0.95);
    Step();
    ALuint al = SourceOf(idle);
    // The device wraps past the seam while the model is just before it.
    test::Render(backend->Device(), 0.03);
    float wrapped = Float(al, AL_SEC_OFFSET);
    // Makes sure that the device did wrap, as the test would otherwise prove nothing.
    ASSERT_LT(wrapped, 0.1f);
    engine.Frame(kFrame);
    ASSERT_GT(idle.Time(), 0.9);
    EXPECT_FLOAT_EQ(Float(al, AL_SEC_OFFSET), wrapped);
}

TEST_F(Voices, AClipThatEndedOnTheDeviceIsNotPlayedAgainButARestartIs) {
    auto& beep = MakeSource("Beep", test::ToneClip("Beep", 0.1));
    beep.Play();
    Step(4);
    ALuint al = SourceOf(beep);
    // The device finishes a little before the model does.
    test::Render(backend->Device(), 0.04);
    ASSERT_EQ(Int(al, AL_SOURCE_STATE), AL_STOPPED);
    // The device got 4/60 + 0.04 = 0.107 s of a 0.1 s clip and has stopped, while the model
    // reaches only 5/60 = 0.083 s. Starting the device again here would repeat the tail of the
    // beep.
    engine.Frame(kFrame);
    ASSERT_TRUE(beep.IsPlaying());
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_STOPPED);

    // A new Play() takes the model back to the start, so the same stopped AL source has to be
    // started again.
    beep.Play();
    engine.Frame(kFrame);
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PLAYING);
}

// The counterpart of the clip that ended slightly early: the device has run out, but the model is
// only at 7/60 = 0.117 s of 1 s, so the rest must still be heard.
TEST_F(Voices, ADeviceThatStoppedFarFromTheEndPlaysOnFromTheModel) {
    auto& song = MakeSource("Song", test::ToneClip("Song", 1.0));
    song.Play();
    Step(6);
    ALuint al = SourceOf(song);
    test::Render(backend->Device(), 1.5);
    ASSERT_EQ(Int(al, AL_SOURCE_STATE), AL_STOPPED);
    engine.Frame(kFrame);
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_NEAR(Float(al, AL_SEC_OFFSET), song.Time(), 0.02);
}

TEST_F(Voices, ChangingTheClipRebindsTheSource) {
    // Held to the end of the test, so the first clip's buffer stays alive and its id cannot be
    // reused for the second; otherwise comparing the ids would mean little.
    auto first = test::ToneClip("First", 1.0);
    auto second = test::ToneClip("Second", 2.0, 440, 0.5f, 22050);
    auto& radio = MakeSource("Radio", first);
    radio.Play();
    Step();
    ALuint al = SourceOf(radio);
    ALint before = Int(al, AL_BUFFER);
    radio.SetClip(second);
    radio.Play();
    // OpenAL refuses a new buffer on a source that is playing or paused, so the voice has to be
    // stopped before it is bound again.
    Step();
    ALint after = Int(al, AL_BUFFER);
    EXPECT_NE(after, before);
    ALint rate = 0;
    alGetBufferi(static_cast<ALuint>(after), AL_FREQUENCY, &rate);
    EXPECT_EQ(rate, 22050);
    EXPECT_EQ(Int(al, AL_SOURCE_STATE), AL_PLAYING);
}

TEST_F(Voices, ADeviceFailureIsLoggedOnceAndTheFrameGoesOn) {
    test::LogCapture log;
    auto& lost = MakeSource("Lost", test::ToneClip("Lost", 1.0));
    // Needed for the failure: a flat source is placed at zero and its own position would not reach
    // the device.
    lost.spatial = 1;
    lost.object().SetPosition({std::nanf(""), 0, 0}); // the device refuses a position that is not a number
    lost.Play();
    auto& fine = MakeSource("Fine", test::ToneClip("Fine", 1.0));
    fine.Play();
    Step(5);
    // Five frames meet the same bad position, yet one error is logged, not five.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.Contains("sound device:"));
    EXPECT_EQ(Int(SourceOf(fine), AL_SOURCE_STATE), AL_PLAYING);
}

} // namespace
