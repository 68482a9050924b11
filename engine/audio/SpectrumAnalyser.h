#pragma once
// The level of each frequency band of what the source on the same object is playing, for interface
// elements that move with the music. The bands are computed from the clip's own samples at the
// playback position (no device is asked), so they are the same in every run. Band b holds one octave
// below the Nyquist frequency for the top band, halving down to band 0, which takes everything lower.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class AudioSource;

class SpectrumAnalyser : public Component {
public:
    static constexpr int kBands = 8;
    static constexpr std::size_t kWindow = 1024; // samples analysed, from the playback position on
    using Levels = std::array<float, kBands>;

    // Smoothed levels: a band rises at once and falls away gradually, so a beat is easier to see.
    bool buffered = false;
    float fallPerSecond = 6; // how fast a buffered band falls (exponential)

    // Amplitude of band `index` (a full-scale sine in one band reads about 1); 0 for a band outside
    // 0 to kBands - 1 and while nothing plays. The smoothed level when buffered.
    float Band(int index) const;
    // The unsmoothed levels at the current position.
    const Levels& Current() const;

    void OnFrame() override;

private:
    Levels analyse(const AudioSource& source) const;

    Levels buffer_{};
    mutable Levels current_{};
    mutable std::uint64_t analysedFrame_ = UINT64_MAX;
    mutable double analysedTime_ = -1;
};

} // namespace engine
