#pragma once
// The backend of headless runs and tests: no device, it only keeps the voices as a device would have
// been given them, so a test can see what would be heard.
#include <cstdint>
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    using AudioBackend::AudioBackend;

    const std::map<std::uint64_t, Voice>& Voices() const { return mirrored_; }
    const ListenerPose& Listener() const { return listener_; }

protected:
    void CreateVoice(const Voice& voice) override { mirrored_[voice.id] = voice; }
    void UpdateVoice(const Voice& voice) override { mirrored_[voice.id] = voice; }
    void DestroyVoice(std::uint64_t id) override { mirrored_.erase(id); }
    void UpdateListener(const ListenerPose& pose) override { listener_ = pose; }

private:
    std::map<std::uint64_t, Voice> mirrored_;
    ListenerPose listener_;
};

} // namespace engine
