/*
 * Builds a fixed tree of groups and finds groups and their exposed levels by name. The exposed
 * entries and parent links are plain pointers, which stay valid while the list grows because each
 * group is allocated on its own.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {
std::shared_ptr<AudioMixer>& sharedMixer() {
    static std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    return mixer;
}
} // namespace

AudioMixer::AudioMixer() {
    AudioMixerGroup& master = addGroup("Master", nullptr, "MasterEx");
    addGroup("Music", &master, "MusicEx");
    addGroup("Sfx", &master, "SfxEx");
}

AudioMixerGroup& AudioMixer::addGroup(std::string name, const AudioMixerGroup* parent,
                                      std::string exposedAs) {
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), parent));
    exposed_.push_back({std::move(exposedAs), groups_.back().get()});
    return *groups_.back();
}

// The returned pointer refers to the group but shares ownership of the mixer. The mixer must
// itself be held by a shared_ptr, or shared_from_this throws.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (auto& group : groups_)
        if (group->Name() == name) return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group.get());
    return nullptr;
}

const AudioMixer::Exposed* AudioMixer::findExposed(std::string_view name) const {
    for (auto& e : exposed_)
        if (e.name == name) return &e;
    return nullptr;
}

bool AudioMixer::SetExposedLevel(std::string_view name, float decibels) {
    const Exposed* e = findExposed(name);
    if (!e) return false;
    // The group may limit the value, so true means the name was found, not that the exact level
    // was stored.
    e->group->SetLevelDecibels(decibels);
    return true;
}

std::optional<float> AudioMixer::ExposedLevel(std::string_view name) const {
    const Exposed* e = findExposed(name);
    if (!e) return std::nullopt;
    return e->group->LevelDecibels();
}

std::vector<std::string> AudioMixer::ExposedNames() const {
    std::vector<std::string> names;
    for (auto& e : exposed_)
        names.push_back(e.name);
    return names;
}

AudioMixer& AudioMixer::Shared() {
    return *sharedMixer();
}

void AudioMixer::SetShared(std::shared_ptr<AudioMixer> mixer) {
    // A null mixer is ignored, since Shared dereferences the pointer without a check.
    if (mixer) sharedMixer() = std::move(mixer);
}

} // namespace engine
