/*
 * Opens a device through the factory and on a loopback, and checks what the engine holds when a
 * device opens, cannot be opened, or closes under a playing voice. Where a device is present, a
 * source is created and played, then one frame is run before its AL source is looked up.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/openal/MakeOpenAlBackend.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "tests/audio_device/LoopbackDevice.h"
#include "tests/engine/audio/ToneClip.h"
#include "tests/support/LogCapture.h"

namespace {

struct Factory : ::testing::Test {
    void SetUp() override { test::UseSilentDefaultDevice(); }
    engine::Engine engine;
};

TEST_F(Factory, OpensTheDefaultDeviceAndPlaysThroughIt) {
    // Tried first so that a machine with no device skips the test; past this point a null backend
    // is the factory's own failure.
    ALCdevice* probe = alcOpenDevice(nullptr);
    if (!probe) GTEST_SKIP() << "no sound device can be opened here";
    alcCloseDevice(probe);

    auto backend = engine::MakeOpenAlBackend(engine);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(engine::AudioBackend::Of(engine), backend.get());
    auto& horn = engine.CreateObject("Horn").AddComponent<engine::AudioSource>();
    horn.SetClip(test::ToneClip("Horn", 1.0));
    horn.Play();
    engine.Frame(1.0 / 60);
    // An unchecked cast: it holds only while the factory's result really is an OpenAlBackend.
    auto& device = static_cast<engine::OpenAlBackend&>(*backend);
    ALint state = AL_INITIAL;
    alGetSourcei(device.SourceOf(horn.VoiceId()), AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PLAYING);
}

TEST_F(Factory, WithoutADeviceGivesNothingAndSaysSo) {
    test::LogCapture log;
    EXPECT_EQ(engine::MakeOpenAlBackend(engine, "No Such Sound Card"), nullptr);
    EXPECT_TRUE(log.Contains("cannot open 'No Such Sound Card'"));
    EXPECT_EQ(engine::AudioBackend::Of(engine), nullptr);
}

TEST_F(Factory, TheBackendClosesWithVoicesStillPlaying) {
    auto device = test::OpenLoopback();
    if (!device) GTEST_SKIP() << "this OpenAL has no loopback device";
    auto backend = std::make_unique<engine::OpenAlBackend>(engine, std::move(*device));
    auto& horn = engine.CreateObject("Horn").AddComponent<engine::AudioSource>();
    horn.SetClip(test::ToneClip("Horn", 1.0));
    horn.Play();
    engine.Frame(1.0 / 60);
    // The horn belongs to the engine, so it outlives the backend and still plays when the context
    // goes away.
    backend.reset();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    // The engine plays on silently, and a new device takes the sources that are still there.
    engine.Frame(1.0 / 60);
    auto reopened = test::OpenLoopback();
    // Asserted, not skipped: a loopback device has already opened once in this test.
    ASSERT_TRUE(reopened);
    engine::OpenAlBackend again(engine, std::move(*reopened));
    engine.Frame(1.0 / 60);
    EXPECT_NE(again.SourceOf(horn.VoiceId()), 0u);
}

} // namespace
