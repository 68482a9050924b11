/*
 * Stores a limited decibel level and multiplies gains up the chain of parents.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"

namespace engine {

void AudioMixerGroup::SetLevelDecibels(float decibels) {
    // Clamp would pass NaN through, as its comparisons with NaN are false.
    if (std::isnan(decibels)) return;
    decibels_ = std::clamp(decibels, kSilentDecibels, kLoudestDecibels);
}

float AudioMixerGroup::Gain() const {
    float gain = DecibelsToGain(decibels_);
    return parent_ ? gain * parent_->Gain() : gain;
}

} // namespace engine
