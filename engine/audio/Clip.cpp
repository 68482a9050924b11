/*
 * Keeps decoded PCM in the one sample format it arrived in and converts to the other on request.
 * Both constructors store their samples first and then pass the count through checkedFrames, so a
 * finished clip has a channel count and rate within the limits and holds whole frames. The
 * conversions return a new vector and leave the stored samples as they are.
 */
#include "engine/audio/Clip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/ClipError.h"

namespace engine::audio {

Clip::Clip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), format_(SampleFormat::Int16),
      int16_(std::move(samples)) {
    // The size has to come from the member, since the parameter has already been moved from.
    frames_ = checkedFrames(int16_.size());
}

Clip::Clip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), format_(SampleFormat::Float32),
      float_(std::move(samples)) {
    frames_ = checkedFrames(float_.size());
}

std::size_t Clip::checkedFrames(std::size_t sampleCount) const {
    // Must stay ahead of the modulo and the division below, which would divide by zero for 0
    // channels.
    if (channels_ < 1 || channels_ > kMaxChannels)
        throw ClipError(
            fmt::format("{}: {} channels (1 to {} are supported)", name_, channels_, kMaxChannels));
    if (sampleRate_ < 1 || sampleRate_ > kMaxSampleRate)
        throw ClipError(fmt::format("{}: sample rate {} Hz is out of range", name_, sampleRate_));
    if (sampleCount % static_cast<std::size_t>(channels_) != 0)
        throw ClipError(fmt::format("{}: {} samples do not make whole frames of {} channels", name_,
                                    sampleCount, channels_));
    return sampleCount / static_cast<std::size_t>(channels_);
}

float Clip::Length() const {
    // 66150 frames at 44100 Hz give 1.5 seconds.
    return static_cast<float>(static_cast<double>(frames_) / sampleRate_);
}

std::vector<float> Clip::ToFloat() const {
    if (format_ == SampleFormat::Float32) return float_;
    std::vector<float> out(int16_.size());
    std::transform(int16_.begin(), int16_.end(), out.begin(), [](std::int16_t s) { return s / 32768.0f; });
    return out;
}

std::vector<std::int16_t> Clip::ToInt16() const {
    if (format_ == SampleFormat::Int16) return int16_;
    std::vector<std::int16_t> out(float_.size());
    std::transform(float_.begin(), float_.end(), out.begin(), [](float s) {
        if (std::isnan(s)) return std::int16_t{0}; // a NaN would make the conversion undefined
        // Scaling by 32767 keeps +1 inside the 16-bit range, where 32768 would not fit; 0.5
        // becomes 16383.5 and rounds to 16384.
        float scaled = std::round(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        return static_cast<std::int16_t>(scaled);
    });
    return out;
}

} // namespace engine::audio
