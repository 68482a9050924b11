/*
 * Plays known tones and checks which octave band the analyser reports, how loud it is and how it
 * follows the source. The source and the analyser sit on the same object, and no test links the
 * two by hand. The tests set a clip, call Play, mostly run some frames, and read Band or Current.
 * The Fft test compares the transform with a slow direct sum.
 */
#include <algorithm>
#include <complex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Fft.h"
#include "engine/audio/SpectrumAnalyser.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/ToneClip.h"

namespace {

using engine::SpectrumAnalyser;

struct SpectrumFixture : ::testing::Test {
    SpectrumFixture() {
        engine::Object& o = engine.CreateObject("Music");
        source = &o.AddComponent<engine::AudioSource>();
        analyser = &o.AddComponent<SpectrumAnalyser>();
    }
    // On equal levels max_element gives the first, so complete silence would read as band 0.
    int LoudestBand() const {
        const auto& levels = analyser->Current();
        return static_cast<int>(std::max_element(levels.begin(), levels.end()) - levels.begin());
    }
    engine::Engine engine;
    engine::AudioSource* source;
    SpectrumAnalyser* analyser;
};

TEST_F(SpectrumFixture, APureTonePeaksInItsOctaveBandAtItsAmplitude) {
    struct Case {
        double hertz;
        int sampleRate, channels, band;
    };
    // At 44.1 kHz the bands split at 172, 344, 689, 1378, 2756, 5512 and 11025 Hz.
    for (Case c : {Case{100, 44100, 1, 0}, Case{440, 44100, 1, 2}, Case{1000, 44100, 2, 3},
                   Case{4000, 44100, 1, 5}, Case{15000, 44100, 1, 7}, Case{440, 22050, 1, 3}}) {
        // At 22050 Hz the splits halve, so 440 Hz still falls between 344 and 689 Hz, but that is
        // then band 3 instead of 2.
        SCOPED_TRACE(testing::Message() << c.hertz << " Hz at " << c.sampleRate);
        source->SetClip(test::ToneClip("Tone", 2.0, c.hertz, 0.5f, c.sampleRate, c.channels));
        source->Play();
        for (int i = 0; i < 20; ++i)
            engine.Frame(1.0 / 60);
        EXPECT_EQ(LoudestBand(), c.band);
        EXPECT_NEAR(analyser->Band(c.band), 0.5f, 0.05f);
        // The two neighbouring bands are left out, as a tone may spill over a split into them; the
        // others must stay almost silent.
        for (int b = 0; b < SpectrumAnalyser::kBands; ++b)
            if (std::abs(b - c.band) > 1) {
                EXPECT_LT(analyser->Band(b), 0.01f) << "band " << b;
            }
    }
}

TEST_F(SpectrumFixture, FollowsThePlaybackPosition) {
    // Low for a second, then high: the analysis moves with the source, not with the clip's start.
    auto low = test::ToneClip("Low", 1.0, 100);
    auto high = test::ToneClip("High", 1.0, 4000);
    std::vector<float> samples = low->FloatSamples();
    samples.insert(samples.end(), high->FloatSamples().begin(), high->FloatSamples().end());
    source->SetClip(std::make_shared<const engine::audio::Clip>("LowHigh", 44100, 1, samples));
    source->Play();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(LoudestBand(), 0);
    // 1.2 s lies 0.2 s into the high half. No frame runs before the next read, so the analyser
    // must see the new position straight away.
    source->SetTime(1.2);
    EXPECT_EQ(LoudestBand(), 5);
}

TEST_F(SpectrumFixture, IsSilentWhenNothingPlaysOrTheBandDoesNotExist) {
    source->SetClip(test::ToneClip("Tone", 1.0, 440));
    EXPECT_EQ(analyser->Band(2), 0.0f);
    source->Play();
    EXPECT_GT(analyser->Band(2), 0.1f);
    EXPECT_EQ(analyser->Band(-1), 0.0f);
    EXPECT_EQ(analyser->Band(SpectrumAnalyser::kBands), 0.0f);
}

TEST_F(SpectrumFixture, ABufferedBandFallsAwayGraduallyAfterTheSoundStops) {
    analyser->buffered = true;
    source->SetClip(test::ToneClip("Tone", 1.0, 440));
    source->Play();
    engine.Frame(1.0 / 60);
    float loud = analyser->Band(2);
    ASSERT_GT(loud, 0.4f);
    source->Stop();
    engine.Frame(1.0 / 60);
    float falling = analyser->Band(2);
    EXPECT_LT(falling, loud);
    // One frame may take away less than half the level; after 60 more, about a second, it must be
    // nearly gone.
    EXPECT_GT(falling, 0.5f * loud);
    for (int i = 0; i < 60; ++i)
        engine.Frame(1.0 / 60);
    EXPECT_LT(analyser->Band(2), 0.01f);
}

TEST(Fft, MatchesTheDirectTransform) {
    std::vector<std::complex<float>> values(16);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i % 3)};
    std::vector<std::complex<float>> expected(values.size());
    // Each output k is the sum of values[n] · e^(-2πi·k·n/16), with no scaling, so Fft must leave
    // its result unscaled too.
    for (std::size_t k = 0; k < values.size(); ++k)
        for (std::size_t n = 0; n < values.size(); ++n)
            expected[k] +=
                values[n] * std::polar(1.0f, static_cast<float>(-2 * std::numbers::pi * k * n / 16));
    engine::Fft(values);
    for (std::size_t k = 0; k < values.size(); ++k)
        EXPECT_LT(std::abs(values[k] - expected[k]), 1e-4f) << "bin " << k;
    // Twelve values are refused, while the 16 above, a power of two, are accepted.
    std::vector<std::complex<float>> odd(12);
    EXPECT_THROW(engine::Fft(odd), std::invalid_argument);
}

} // namespace
