#pragma once
// One group of the audio mixer: a level in decibels that scales every source routed to it, and the
// levels of the groups above it (Music and Sfx sit under Master).
#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, const AudioMixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), parent_(parent) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return name_; }
    const AudioMixerGroup* Parent() const { return parent_; }
    // The mixer that carries the exposed levels (the settings screen holds groups, not the mixer).
    AudioMixer& Mixer() const { return mixer_; }

    float LevelDecibels() const { return decibels_; }
    // Kept between kSilentDecibels and kLoudestDecibels; NaN leaves the level as it was.
    void SetLevelDecibels(float decibels);
    // This group's gain times those of the groups above it.
    float Gain() const;

private:
    AudioMixer& mixer_;
    std::string name_;
    const AudioMixerGroup* parent_;
    float decibels_ = 0.0f;
};

} // namespace engine
