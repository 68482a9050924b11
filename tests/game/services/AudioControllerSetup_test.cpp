/*
 * Checks how the audio controller is assembled and how the game asks whether a sound is playing.
 * The first test builds the controller from a clip bank and a mixer, then follows one playlist
 * start and two effects through to the sources that should carry them. The second uses the
 * fixture's controller and puts the same question by object name, by path and by effect name.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/SpectrumAnalyser.h"
#include "game/services/AudioControllerSetup.h"
#include "game/services/PlayingSound.h"
#include "tests/game/services/AudioControllerFixture.h"

namespace {

using game::AudioController;

struct Setup : test::AudioControllerFixture {};

TEST_F(Setup, TheEntrySceneControllerPlaysTheManifestSoundsThroughTheMixer) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    engine::ClipBank bank;
    Create(); // fresh install: "Mix", in order
    AudioController& c = game::CreateAudioController(engine, bank, *mixer);
    ASSERT_EQ(AudioController::Live(), &c);
    EXPECT_EQ(c.PlaylistAudioSource->group, mixer->Music());
    EXPECT_EQ(c.SFX_AudioSource->group, mixer->Sfx());
    EXPECT_EQ(c.BtnClick_AudioSource->group, mixer->Sfx());
    EXPECT_NE(c.PlaylistAudioSource->GetComponent<engine::SpectrumAnalyser>(), nullptr);
    EXPECT_EQ(c.MixTracks.size(), bank.Manifest().Playlist("Mix").size());

    c.PlaylistControl("Play");
    // Play gives no clip at once: the watcher starts the first track when it next looks, within a
    // second.
    Run(1.0);
    EXPECT_EQ(Playing(c), bank.Manifest().Playlist("Mix").front()->name);
    // At -80 the exposed music level must bring the gain to exactly zero, which also shows that
    // the source really passes through the mixer's music group.
    mixer->SetExposedLevel("MusicEx", -80);
    EXPECT_EQ(c.PlaylistAudioSource->EffectiveGain(), 0.0f);

    c.PlaySFX("TrailerAttach");
    EXPECT_EQ(c.SFX_AudioSource->Clip()->Name(), "TrailerAttach");
    c.PlaySFX("BtnClick");
    EXPECT_EQ(c.BtnClick_AudioSource->Clip()->Name(), "BtnClick");
}

TEST_F(Setup, PlayingAnswersForSourcesByObjectNameAndForEffectNames) {
    AudioController& c = MakeController();
    auto& horn = engine.CreateObject("HornAudioSource").AddComponent<engine::AudioSource>();
    horn.SetClip(test::ToneClip("Horn", 1));
    EXPECT_FALSE(game::IsPlayingSound(engine, "HornAudioSource"));
    horn.Play();
    EXPECT_TRUE(game::IsPlayingSound(engine, "HornAudioSource"));

    c.PlaySFX("Error");
    EXPECT_TRUE(game::IsPlayingSound(engine, "Error"));
    EXPECT_TRUE(game::IsPlayingSound(engine, "SFX_AudioSource"));
    EXPECT_TRUE(game::IsPlayingSound(engine, "AudioController/SFX_AudioSource"));
    // The effects source is sounding at this point, but it holds Error, so an effect name is
    // matched against the clip and not just against a busy source.
    EXPECT_FALSE(game::IsPlayingSound(engine, "Alert"));
    EXPECT_FALSE(game::IsPlayingSound(engine, "BtnClick"));
    c.PlayButtonClick();
    EXPECT_TRUE(game::IsPlayingSound(engine, "BtnClick"));
    EXPECT_FALSE(game::IsPlayingSound(engine, "Nothing"));
    EXPECT_FALSE(game::IsPlayingSound(engine, "AudioController")); // an object, but no source on it
}

} // namespace
