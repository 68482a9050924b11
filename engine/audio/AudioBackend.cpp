/*
 * Keeps a device's voices in step with the enabled sources and listeners. Components attach and
 * detach themselves, and once a frame OnRender turns the attached sources into voices, creates or
 * updates them on the device, and removes those no longer seen. The lists here and the back
 * pointer in each component must agree, so attach, detach and the destructor change both.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

AudioBackend::AudioBackend(Engine& engine) : engine_(engine) {
    engine.ProvideService<AudioBackend>(*this);
    engine.AddSubsystem(*this);
    // Picks up components enabled before this backend existed, which found no service to attach to
    // in their OnEnable.
    for (AudioSource* source : engine.FindComponents<AudioSource>())
        if (source->IsActiveAndEnabled()) attach(*source);
    for (AudioListener* listener : engine.FindComponents<AudioListener>())
        if (listener->IsActiveAndEnabled()) attach(*listener);
}

// Clears the back pointers so that components outliving the backend do not detach from a dead
// object.
AudioBackend::~AudioBackend() {
    for (AudioSource* source : sources_)
        source->backend_ = nullptr;
    for (AudioListener* listener : listeners_)
        listener->backend_ = nullptr;
    engine_.RemoveSubsystem(*this);
    engine_.WithdrawService<AudioBackend>(*this);
}

AudioBackend* AudioBackend::Of(const Engine& engine) {
    return engine.Service<AudioBackend>();
}

void AudioBackend::attach(AudioSource& source) {
    // Keeps a component from being listed twice, which would hand the device the same voice twice
    // a frame.
    if (source.backend_ == this) return;
    source.backend_ = this;
    sources_.push_back(&source);
}

void AudioBackend::detach(AudioSource& source) {
    std::erase(sources_, &source);
    source.backend_ = nullptr;
}

void AudioBackend::attach(AudioListener& listener) {
    if (listener.backend_ == this) return;
    listener.backend_ = this;
    listeners_.push_back(&listener);
}

void AudioBackend::detach(AudioListener& listener) {
    std::erase(listeners_, &listener);
    listener.backend_ = nullptr;
}

void AudioBackend::Suspend() {
    if (suspended_) return;
    suspended_ = true;
    PausePlaying();
}

void AudioBackend::Resume() {
    if (!suspended_) return;
    suspended_ = false;
    ResumePaused();
}

void AudioBackend::OnRender() {
    // Mirroring a frame now would start the paused sounds again; the next frame after Resume
    // catches up with whatever changed meanwhile.
    if (suspended_) return;
    // A component destroyed this frame still waits for its OnDisable: it is heard no more already.
    auto listener = std::find_if(listeners_.begin(), listeners_.end(),
                                 [](const AudioListener* l) { return !l->IsDestroyed(); });
    // With no listener left, the device gets a default pose.
    UpdateListener(listener != listeners_.end() ? (*listener)->Pose() : ListenerPose{});
    seen_.clear();
    for (const AudioSource* source : sources_) {
        if (source->IsDestroyed()) continue;
        Voice voice = source->ToVoice();
        seen_.insert(voice.id);
        // The insertion succeeds only for an id not yet known, so a voice is created the first
        // time and updated afterwards.
        if (voices_.insert(voice.id).second)
            CreateVoice(voice);
        else
            UpdateVoice(voice);
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (seen_.contains(*it)) {
            ++it;
            continue;
        }
        DestroyVoice(*it);
        // Erasing yields the next iterator, so the loop advances by hand only for voices it keeps.
        it = voices_.erase(it);
    }
}

void AudioBackend::DestroyAllVoices() {
    for (std::uint64_t id : voices_)
        DestroyVoice(id);
    voices_.clear();
}

} // namespace engine
