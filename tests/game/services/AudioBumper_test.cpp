/*
 * Plays a steady tone through an audio source and checks that the bumper moves a slider with the
 * level of one frequency band. The analyser sits beside the source, while bumper and slider share
 * another object, and each frame carries the level across.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SpectrumAnalyser.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "game/services/AudioBumper.h"
#include "tests/engine/audio/ToneClip.h"

namespace {

struct Bumper : ::testing::Test {
    Bumper() {
        engine::Object& music = engine.CreateObject("PlaylistAudioSource");
        source = &music.AddComponent<engine::AudioSource>();
        analyser = &music.AddComponent<engine::SpectrumAnalyser>();
        source->SetClip(test::ToneClip("Tone", 2.0, 440, 0.5f)); // band 2 at 44.1 kHz
        engine::Object& bar = engine.CreateObject("Bar");
        slider = &bar.AddComponent<engine::Slider>();
        bumper = &bar.AddComponent<game::AudioBumper>();
    }
    engine::Engine engine;
    engine::AudioSource* source;
    engine::SpectrumAnalyser* analyser;
    engine::Slider* slider;
    game::AudioBumper* bumper;
};

TEST_F(Bumper, TheSliderFollowsItsBandTimesTheMultiplier) {
    bumper->audioPeer = analyser;
    bumper->frequencyBand = 2;
    source->Play();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(bumper->slider.get(), slider);
    // The tone's amplitude of 0.5 times the bumper's default multiplier of 0.2 gives about 0.1.
    EXPECT_NEAR(slider->Value(), 0.5f * 0.2f, 0.01f);

    bumper->frequencyBand = 6; // nothing sounds up there
    engine.Frame(1.0 / 60);
    EXPECT_NEAR(slider->Value(), 0.0f, 0.001f);
}

TEST_F(Bumper, WithoutAnAnalyserTheSliderIsLeftAlone) {
    // No analyser is assigned in this test, so the value set here must survive the frame instead
    // of falling to 0.
    slider->SetValue(0.7f);
    source->Play();
    engine.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(slider->Value(), 0.7f);
}

} // namespace
