#pragma once
// The sound device backend of windowed runs: each voice of the sound model is an AL source, each
// clip one shared AL buffer. The device has no mixer groups and no output tap; the model already
// folds group levels into each voice's gain and computes the spectrum from its own samples.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/openal/AlErrorLog.h"
#include "engine/audio/openal/ClipBufferCache.h"
#include "engine/audio/openal/OpenAlDevice.h"
#include "engine/audio/openal/OpenAlVoice.h"

namespace engine {

class OpenAlBackend final : public AudioBackend {
public:
    // Plays through this device (see MakeOpenAlBackend for opening the default one).
    OpenAlBackend(Engine& engine, OpenAlDevice device);
    ~OpenAlBackend() override;

    const OpenAlDevice& Device() const { return device_; }
    // The AL source that plays a voice; 0 when there is none (no such voice, or no source left).
    ALuint SourceOf(std::uint64_t voiceId) const;
    // Clips whose samples are on the device.
    std::size_t BufferCount() const { return buffers_.Size(); }

protected:
    void CreateVoice(const Voice& voice) override;
    void UpdateVoice(const Voice& voice) override;
    void DestroyVoice(std::uint64_t id) override;
    void UpdateListener(const ListenerPose& pose) override;
    void PausePlaying() override;
    void ResumePaused() override;

private:
    // Declared first so that it closes last, after every source and buffer on it is gone.
    OpenAlDevice device_;
    AlErrorLog errors_;
    bool spatializeStereo_ = false;
    ClipBufferCache buffers_;
    std::unordered_map<std::uint64_t, std::unique_ptr<OpenAlVoice>> voices_;
    // The sources Suspend paused (no voice goes while suspended, so the names stay valid).
    std::vector<ALuint> held_;
};

} // namespace engine
