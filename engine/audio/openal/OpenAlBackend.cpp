#include "engine/audio/openal/OpenAlBackend.h"

#include "engine/audio/openal/AlCoordinates.h"

namespace engine {

OpenAlBackend::OpenAlBackend(Engine& engine, OpenAlDevice device)
    : AudioBackend(engine), device_(std::move(device)) {
    device_.MakeCurrent();
    alGetError(); // start from a clear error flag
    // The sources' rolloff: full volume up to the min distance, no quieter beyond the max.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    spatializeStereo_ = alIsExtensionPresent("AL_SOFT_source_spatialize") == AL_TRUE;
    errors_.Check("setting up the sound device");
}

OpenAlBackend::~OpenAlBackend() {
    device_.MakeCurrent();
    DestroyAllVoices();
    voices_.clear();
    buffers_.Clear();
}

ALuint OpenAlBackend::SourceOf(std::uint64_t voiceId) const {
    auto found = voices_.find(voiceId);
    return found != voices_.end() ? found->second->SourceName() : 0;
}

void OpenAlBackend::CreateVoice(const Voice& voice) {
    auto& made = voices_[voice.id];
    made = std::make_unique<OpenAlVoice>(errors_, spatializeStereo_);
    made->Apply(voice, buffers_, errors_);
}

void OpenAlBackend::UpdateVoice(const Voice& voice) {
    auto found = voices_.find(voice.id);
    if (found != voices_.end()) found->second->Apply(voice, buffers_, errors_);
}

void OpenAlBackend::DestroyVoice(std::uint64_t id) {
    voices_.erase(id);
}

void OpenAlBackend::UpdateListener(const ListenerPose& pose) {
    // Called first in each frame: the moment to make our context current and let go of the
    // buffers of clips that were dropped since the last frame.
    device_.MakeCurrent();
    buffers_.ForgetGoneClips();
    // No listener: nothing is heard, though the sources go on.
    alListenerf(AL_GAIN, pose.present ? 1.0f : 0.0f);
    if (pose.present) {
        glm::vec3 position = al::ToDevice(pose.position);
        alListener3f(AL_POSITION, position.x, position.y, position.z);
        alListenerfv(AL_ORIENTATION, al::Orientation(pose.rotation).data());
    }
    errors_.Check("placing the listener");
}

void OpenAlBackend::PausePlaying() {
    device_.MakeCurrent();
    held_.clear();
    for (const auto& [id, voice] : voices_) {
        ALuint name = voice->SourceName();
        ALint state = AL_INITIAL;
        if (name) alGetSourcei(name, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) held_.push_back(name);
    }
    // All in one call, so they stop on the same sample.
    if (!held_.empty()) alSourcePausev(static_cast<ALsizei>(held_.size()), held_.data());
    errors_.Check("pausing the sounds");
}

void OpenAlBackend::ResumePaused() {
    device_.MakeCurrent();
    std::erase_if(held_, [](ALuint name) {
        ALint state = AL_INITIAL;
        alGetSourcei(name, AL_SOURCE_STATE, &state);
        return state != AL_PAUSED;
    });
    if (!held_.empty()) alSourcePlayv(static_cast<ALsizei>(held_.size()), held_.data());
    held_.clear();
    errors_.Check("resuming the sounds");
}

} // namespace engine
