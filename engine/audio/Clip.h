#pragma once
// A decoded sound: interleaved PCM frames with their rate and channel count. Sounds that were 8 or
// 16 bits deep stay 16-bit (what the sound device takes as it is); deeper ones keep float samples.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

enum class SampleFormat { Int16, Float32 };

class Clip {
public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kMaxSampleRate = 384000;

    // Throws ClipError for a channel count or rate outside the limits above, or for a sample count
    // that is not a whole number of frames.
    Clip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    Clip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const { return frames_; }
    float Length() const; // seconds
    SampleFormat Format() const { return format_; }

    // The stored samples; the one of the other format is empty.
    const std::vector<std::int16_t>& Int16Samples() const { return int16_; }
    const std::vector<float>& FloatSamples() const { return float_; }

    // The samples in either format whatever is stored (float in [-1, 1]).
    std::vector<float> ToFloat() const;
    std::vector<std::int16_t> ToInt16() const;

private:
    std::size_t checkedFrames(std::size_t sampleCount) const;

    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::size_t frames_ = 0;
    SampleFormat format_ = SampleFormat::Int16;
    std::vector<std::int16_t> int16_;
    std::vector<float> float_;
};

} // namespace engine::audio
