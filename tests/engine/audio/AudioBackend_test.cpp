/*
 * Attaches a null backend to an engine and checks that its voice table and listener follow the
 * scene. A test changes sources or objects, runs engine.Frame and then reads Voices(), keyed by
 * VoiceId(), or Listener(), so what it sees is the state left by the last frame. The other cases
 * cover which sources belong to a backend and what happens at the two ends of its life.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/ToneClip.h"

namespace {

struct BackendFixture : ::testing::Test {
    // Declared before the backend because members are built in order and destroyed in reverse: the
    // backend is given this engine and must be gone before it.
    engine::Engine engine;
    engine::NullAudioBackend backend{engine};
};

TEST_F(BackendFixture, MirrorsEachActiveSourceAsAVoice) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    engine::Object& truck = engine.CreateObject("Truck");
    truck.SetPosition({10, 0, 5});
    auto& horn = truck.AddComponent<engine::AudioSource>();
    horn.SetClip(test::ToneClip("Horn", 1.0));
    horn.group = mixer->Sfx();
    horn.volume = 0.5f;
    horn.pitch = 1.5f;
    horn.spatial = 1;
    horn.Play();
    engine.Frame(1.0 / 60);

    ASSERT_EQ(backend.Voices().size(), 1u);
    const engine::Voice& voice = backend.Voices().at(horn.VoiceId());
    EXPECT_EQ(voice.clip, horn.Clip());
    EXPECT_TRUE(voice.playing);
    EXPECT_FLOAT_EQ(voice.rate, 1.5f);
    EXPECT_FLOAT_EQ(voice.gain, 0.5f);
    EXPECT_EQ(voice.position, glm::vec3(10, 0, 5));
    // Play came before the frame, so the whole 1/60 s counts, scaled by the pitch: 1.5 / 60 =
    // 0.025 s of clip time.
    EXPECT_NEAR(voice.time, 1.5 / 60, 1e-9);

    // Silence keeps the voice: its gain is exactly 0, but at() still finds it.
    mixer->SetExposedLevel("SfxEx", -80);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(backend.Voices().at(horn.VoiceId()).gain, 0.0f);
}

TEST_F(BackendFixture, RemovesTheVoiceOfASourceThatGoesAway) {
    // No clip and no Play here: an active source has a voice even when it makes no sound.
    auto& a = engine.CreateObject("A").AddComponent<engine::AudioSource>();
    auto& b = engine.CreateObject("B").AddComponent<engine::AudioSource>();
    auto& c = engine.CreateObject("C").AddComponent<engine::AudioSource>();
    engine.Frame(1.0 / 60);
    ASSERT_EQ(backend.Voices().size(), 3u);
    a.object().SetActive(false);
    engine.Destroy(b.object());
    engine.Frame(1.0 / 60);
    EXPECT_EQ(backend.Voices().size(), 1u);
    EXPECT_TRUE(backend.Voices().contains(c.VoiceId()));
    a.object().SetActive(true);
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(backend.Voices().contains(a.VoiceId()));
}

TEST_F(BackendFixture, FollowsTheListener) {
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(backend.Listener().present);
    engine::Object& camera = engine.CreateObject("Camera");
    camera.AddComponent<engine::AudioListener>();
    camera.SetPosition({1, 2, 3});
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(backend.Listener().present);
    EXPECT_EQ(backend.Listener().position, glm::vec3(1, 2, 3));
}

TEST(AudioBackend, SeesOnlyTheSourcesOfItsOwnEngine) {
    engine::Engine first;
    engine::NullAudioBackend backend{first};
    first.CreateObject("Mine").AddComponent<engine::AudioSource>();
    engine::Engine second;
    second.CreateObject("Other").AddComponent<engine::AudioSource>();
    first.Frame(1.0 / 60);
    EXPECT_EQ(backend.Voices().size(), 1u);
    EXPECT_EQ(engine::AudioBackend::Of(second), nullptr);
    // One engine takes one backend; a second is refused while the first is attached.
    EXPECT_THROW(engine::NullAudioBackend{first}, std::logic_error);
}

TEST(AudioBackend, TakesInTheSourcesThatWereThereBeforeItAndLetsThemGoWhenItGoes) {
    engine::Engine engine;
    auto& early = engine.CreateObject("Early").AddComponent<engine::AudioSource>();
    engine.CreateObject("Ears").AddComponent<engine::AudioListener>();
    {
        engine::NullAudioBackend backend{engine};
        engine.Frame(1.0 / 60);
        EXPECT_TRUE(backend.Voices().contains(early.VoiceId()));
        EXPECT_TRUE(backend.Listener().present);
    }
    EXPECT_EQ(engine::AudioBackend::Of(engine), nullptr);
    early.object().SetActive(false); // no backend to leave any more
    engine.Frame(1.0 / 60);
    // The new backend starts while the early source is inactive, so the one voice counted below
    // comes from the activation that follows.
    engine::NullAudioBackend again{engine};
    early.object().SetActive(true);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(again.Voices().size(), 1u);
}

} // namespace
