#pragma once
// The game's audio mixer: the groups Master, Music and Sfx (the last two under Master) and their
// levels exposed by name, "MasterEx", "MusicEx" and "SfxEx", in decibels (0 leaves a sound as it
// is, -80 silences it).
// Sources routed to a group are scaled by its level and the levels above it; the sound device has
// no groups of its own, so this is all done on the source gains.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // Make mixers with std::make_shared: groups handed out keep their mixer alive.
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // "Master", "Music" or "Sfx"; empty for any other name.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
    std::shared_ptr<AudioMixerGroup> Master() { return FindGroup("Master"); }
    std::shared_ptr<AudioMixerGroup> Music() { return FindGroup("Music"); }
    std::shared_ptr<AudioMixerGroup> Sfx() { return FindGroup("Sfx"); }

    // False, and nothing changes, for a name that is not exposed.
    bool SetExposedLevel(std::string_view name, float decibels);
    // Empty for a name that is not exposed.
    std::optional<float> ExposedLevel(std::string_view name) const;
    std::vector<std::string> ExposedNames() const;

    // The mixer the game's scenes route to; it lives for the process, so its levels carry over
    // from one scene to the next.
    static AudioMixer& Shared();
    // Replaces it (tests start from levels of 0 dB); sources keep the groups they already hold.
    static void SetShared(std::shared_ptr<AudioMixer> mixer);

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
    };
    AudioMixerGroup& addGroup(std::string name, const AudioMixerGroup* parent, std::string exposedAs);
    const Exposed* findExposed(std::string_view name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Exposed> exposed_;
};

} // namespace engine
