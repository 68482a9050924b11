/*
 * Computes one sine sample per frame and repeats it for each channel, so the buffer is
 * interleaved, then hands it over as a shared, read-only clip.
 */
#pragma once
// Clips made in memory for sound tests: a sine tone of a given length, pitch and loudness.
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"

namespace test {

inline std::shared_ptr<const engine::audio::Clip> ToneClip(std::string name, double seconds,
                                                           double hertz = 440, float amplitude = 0.5f,
                                                           int sampleRate = 44100, int channels = 1) {
    // The cast rounds down: 0.0001 s at 44100 Hz is 4.41, so 4 frames.
    auto frames = static_cast<std::size_t>(seconds * sampleRate);
    std::vector<float> samples;
    samples.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // Time is i / sampleRate, counted in frames, so the first sample is 0 and the pitch does
        // not depend on the channel count.
        float s = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / sampleRate));
        for (int c = 0; c < channels; ++c)
            samples.push_back(s);
    }
    return std::make_shared<const engine::audio::Clip>(std::move(name), sampleRate, channels,
                                                       std::move(samples));
}

} // namespace test
