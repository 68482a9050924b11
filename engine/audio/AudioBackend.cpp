#include "engine/audio/AudioBackend.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioBackend::OnRender() {
    AudioListener* listener = AudioListener::Current(engine_);
    UpdateListener(listener ? listener->Pose() : ListenerPose{});
    seen_.clear();
    for (AudioSource* source : AudioSource::Enabled()) {
        if (&source->engine() != &engine_ || source->IsDestroyed()) continue;
        Voice voice = source->ToVoice();
        seen_.insert(voice.id);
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
        it = voices_.erase(it);
    }
}

void AudioBackend::DestroyAllVoices() {
    for (std::uint64_t id : voices_)
        DestroyVoice(id);
    voices_.clear();
}

} // namespace engine
