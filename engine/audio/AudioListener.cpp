#include "engine/audio/AudioListener.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
std::vector<AudioListener*>& enabledListeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}
} // namespace

AudioListener::~AudioListener() {
    std::erase(enabledListeners(), this);
}

void AudioListener::OnEnable() {
    enabledListeners().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(enabledListeners(), this);
}

ListenerPose AudioListener::Pose() const {
    return {true, object().Position(), object().Rotation()};
}

AudioListener* AudioListener::Current(const Engine& engine) {
    for (AudioListener* l : enabledListeners())
        if (&l->engine() == &engine && !l->IsDestroyed()) return l;
    return nullptr;
}

} // namespace engine
