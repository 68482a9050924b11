/*
 * Checks how decibel levels become gains and how a mixer's groups scale a source. Levels are set
 * and read through exposed names such as SfxEx, are held inside a fixed range, and multiply along
 * the chain from a source's own volume through its group to the master. The mixer is created
 * through shared_ptr, and the groups it hands out are shared pointers too, which the last test
 * relies on.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Engine.h"

namespace {

TEST(Decibels, TurnIntoGains) {
    struct Case {
        float decibels, gain;
    };
    for (Case c :
         {Case{0, 1}, Case{-20, 0.1f}, Case{-6.0206f, 0.5f}, Case{6.0206f, 2}, Case{-79.9f, 1.0116e-4f},
          Case{-80, 0}, Case{-200, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        SCOPED_TRACE(c.decibels);
        // The tolerance is a thousandth of the expected gain, so it shrinks to zero for the silent
        // cases: -80 dB must give exactly 0, not the 0.0001 that the formula 10^(dB/20) would
        // yield.
        EXPECT_NEAR(engine::DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3f);
    }
}

TEST(AudioMixer, ExposesTheThreeLevelsByNameOnly) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    EXPECT_EQ(mixer->ExposedNames(), (std::vector<std::string>{"MasterEx", "MusicEx", "SfxEx"}));
    EXPECT_TRUE(mixer->SetExposedLevel("MusicEx", -15));
    EXPECT_EQ(mixer->ExposedLevel("MusicEx"), -15.0f);
    EXPECT_EQ(mixer->Music()->LevelDecibels(), -15.0f);
    EXPECT_EQ(mixer->ExposedLevel("MasterEx"), 0.0f);

    // Lookup is case-sensitive, and a group's own name is not its exposed name; a refused set
    // leaves the earlier -15 in place.
    EXPECT_FALSE(mixer->SetExposedLevel("musicex", -40));
    EXPECT_FALSE(mixer->SetExposedLevel("Music", -40));
    EXPECT_EQ(mixer->ExposedLevel("Music"), std::nullopt);
    EXPECT_EQ(mixer->ExposedLevel("MusicEx"), -15.0f);
    EXPECT_EQ(mixer->FindGroup("Voices"), nullptr);
}

TEST(AudioMixer, LevelsStayInTheirRange) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    mixer->SetExposedLevel("SfxEx", -500);
    EXPECT_EQ(mixer->ExposedLevel("SfxEx"), engine::kSilentDecibels);
    mixer->SetExposedLevel("SfxEx", 300);
    EXPECT_EQ(mixer->ExposedLevel("SfxEx"), engine::kLoudestDecibels);
    mixer->SetExposedLevel("SfxEx", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(mixer->ExposedLevel("SfxEx"), engine::kLoudestDecibels);
}

TEST(AudioMixer, ASourceIsScaledByItsGroupAndTheGroupsAboveIt) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    engine::Engine engine;
    auto& music = engine.CreateObject("Music").AddComponent<engine::AudioSource>();
    auto& sfx = engine.CreateObject("Sfx").AddComponent<engine::AudioSource>();
    auto& loose = engine.CreateObject("Loose").AddComponent<engine::AudioSource>();
    music.group = mixer->Music();
    sfx.group = mixer->Sfx();
    for (auto* s : {&music, &sfx, &loose})
        s->volume = 0.8f;

    mixer->SetExposedLevel("MasterEx", -20);
    mixer->SetExposedLevel("MusicEx", -20);
    // Each -20 dB is a factor of 0.1: music passes two of them (0.8 × 0.01), sfx just the
    // master's, and a source without a group none.
    EXPECT_NEAR(music.EffectiveGain(), 0.8f * 0.01f, 1e-6f);
    EXPECT_NEAR(sfx.EffectiveGain(), 0.8f * 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(loose.EffectiveGain(), 0.8f);

    mixer->SetExposedLevel("MasterEx", -80);
    EXPECT_EQ(sfx.EffectiveGain(), 0.0f);
    EXPECT_EQ(sfx.group->Mixer().ExposedLevel("MasterEx"), -80.0f);
}

TEST(AudioMixer, AGroupKeepsItsMixerAlive) {
    std::shared_ptr<engine::AudioMixerGroup> music;
    {
        auto mixer = std::make_shared<engine::AudioMixer>();
        mixer->SetExposedLevel("MusicEx", -6);
        music = mixer->Music();
    }
    EXPECT_EQ(music->Mixer().ExposedLevel("MusicEx"), -6.0f);
    EXPECT_EQ(music->Parent()->Name(), "Master");
}

} // namespace
