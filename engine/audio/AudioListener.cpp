/*
 * Joins the audio backend while enabled and reports its object's position and rotation as the pose
 * to hear from; a backend created later attaches enabled listeners itself.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

AudioListener::~AudioListener() {
    // An engine torn down at exit skips OnDisable.
    if (backend_) backend_->detach(*this);
}

void AudioListener::OnEnable() {
    if (AudioBackend* backend = AudioBackend::Of(engine())) backend->attach(*this);
}

void AudioListener::OnDisable() {
    if (backend_) backend_->detach(*this);
}

ListenerPose AudioListener::Pose() const {
    return {true, object().Position(), object().Rotation()};
}

} // namespace engine
