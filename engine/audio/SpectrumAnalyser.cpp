/*
 * Works out octave band levels from the clip's samples at the source's playback position. Current
 * gives zeros while nothing plays; otherwise analyse weights a window of mono samples, transforms
 * it, sums the bin energies by band and turns them into amplitudes. OnFrame feeds those levels
 * into buffer_, which Band reads when buffered is set, so the smoothed levels move only with
 * OnFrame.
 */
#include "engine/audio/SpectrumAnalyser.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Fft.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// One mono sample, the channels averaged, in [-1, 1].
float monoSample(const audio::Clip& clip, std::size_t frame) {
    const auto channels = static_cast<std::size_t>(clip.Channels());
    float sum = 0;
    for (std::size_t c = 0; c < channels; ++c) {
        std::size_t i = frame * channels + c;
        sum += clip.Format() == audio::SampleFormat::Int16 ? clip.Int16Samples().at(i) / 32768.0f
                                                           : clip.FloatSamples().at(i);
    }
    return sum / static_cast<float>(channels);
}

// Fades the window to zero at both ends, since a hard cut would smear a tone across many bins.
float hann(std::size_t n) {
    return 0.5f -
           0.5f * static_cast<float>(std::cos(2.0 * std::numbers::pi * n / (SpectrumAnalyser::kWindow - 1)));
}

// The band of FFT bin k: the top band is the octave below Nyquist, each lower band the octave below it.
int bandOf(std::size_t k) {
    const std::size_t half = SpectrumAnalyser::kWindow / 2;
    int band = SpectrumAnalyser::kBands - 1;
    // Bin 100 lies below 256 and 128 but not below 64, so it lands in band 5; bins under 4 end in
    // band 0.
    for (std::size_t lower = half / 2; band > 0 && k < lower; lower /= 2)
        --band;
    return band;
}

} // namespace

const SpectrumAnalyser::Levels& SpectrumAnalyser::Current() const {
    const AudioSource* source = GetComponent<AudioSource>();
    if (!source || !source->IsPlaying() || !source->Clip()) {
        current_.fill(0);
        return current_;
    }
    std::uint64_t frame = engine().clock().FrameCount();
    // The position is compared as well, so a jump within the same frame is analysed anew.
    if (frame != analysedFrame_ || source->Time() != analysedTime_) {
        current_ = analyse(*source);
        analysedFrame_ = frame;
        analysedTime_ = source->Time();
    }
    return current_;
}

SpectrumAnalyser::Levels SpectrumAnalyser::analyse(const AudioSource& source) const {
    const audio::Clip& clip = *source.Clip();
    std::vector<std::complex<float>> window(kWindow);
    auto start = static_cast<std::size_t>(source.Time() * clip.SampleRate());
    float windowEnergy = 0;
    for (std::size_t n = 0; n < kWindow; ++n) {
        std::size_t frame = start + n;
        // A looping clip reads on from its start; otherwise frames past the end count as silence.
        if (frame >= clip.Frames() && source.loop) frame %= clip.Frames();
        float w = hann(n);
        windowEnergy += w * w;
        window[n] = frame < clip.Frames() ? monoSample(clip, frame) * w : 0.0f;
    }
    Fft(window);
    Levels energy{};
    // Bin 0 is the constant offset, not sound, and the upper half only mirrors the lower for real
    // input.
    for (std::size_t k = 1; k < kWindow / 2; ++k)
        energy.at(static_cast<std::size_t>(bandOf(k))) += std::norm(window[k]);
    // Parseval: a sine of amplitude A puts N * A^2 * sum(w^2) / 4 into the one-sided bins.
    for (float& e : energy)
        e = std::sqrt(4.0f * e / (static_cast<float>(kWindow) * windowEnergy));
    return energy;
}

float SpectrumAnalyser::Band(int index) const {
    if (index < 0 || index >= kBands) return 0;
    auto i = static_cast<std::size_t>(index);
    return buffered ? buffer_.at(i) : Current().at(i);
}

void SpectrumAnalyser::OnFrame() {
    const Levels& now = Current();
    // Based on elapsed time, so the fall does not depend on the frame rate: at 6 per second, 0.1 s
    // keeps about 55%.
    const float keep = std::exp(-fallPerSecond * static_cast<float>(engine().clock().UnscaledDeltaTime()));
    for (std::size_t i = 0; i < buffer_.size(); ++i)
        buffer_.at(i) = std::max(now.at(i), buffer_.at(i) * keep);
}

} // namespace engine
