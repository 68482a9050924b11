#pragma once
// One voice of the sound model on the device: an AL source that follows the voice's clip, gain,
// pitch, looping, place and playback. The model keeps the playback position; the device plays on
// its own between frames, so the source is only moved to the model's time when the two drift
// apart by more than kDriftSeconds.
#include <memory>

#include "engine/audio/Voice.h"
#include "engine/audio/openal/AlBuffer.h"
#include "engine/audio/openal/AlSource.h"

namespace engine {

class AlErrorLog;
class ClipBufferCache;

class OpenAlVoice {
public:
    static constexpr double kDriftSeconds = 0.05;
    // A voice placed at all (spatial at least this much) is placed fully: the device cannot blend
    // a flat and a placed sound.
    static constexpr float kPlacedFrom = 0.5f;

    // `spatializeStereo`: the device can place stereo clips too (otherwise they are heard flat).
    OpenAlVoice(AlErrorLog& errors, bool spatializeStereo);
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void Apply(const Voice& voice, ClipBufferCache& buffers, AlErrorLog& errors);
    ALuint SourceName() const { return source_.Name(); }

private:
    struct Settings {
        float gain = -1;
        float pitch = -1;
        bool loop = false;
        bool placed = false;
        glm::vec3 position{0.0f};
        float minDistance = -1;
        float maxDistance = -1;
        bool operator==(const Settings&) const = default;
    };

    void bindClip(const Voice& voice, ClipBufferCache& buffers, AlErrorLog& errors);
    void applySettings(const Voice& voice, AlErrorLog& errors);
    void syncPlayback(const Voice& voice, AlErrorLog& errors);
    bool shouldStart(const Voice& voice) const;
    void seekIfDrifted(const Voice& voice);
    float deviceOffset(double time) const;
    bool audible() const { return buffer_ && buffer_->Name() != 0; }

    bool spatializeStereo_;
    // Declared before the source, so the source lets go of the buffer before it may be deleted.
    std::shared_ptr<AlBuffer> buffer_;
    std::weak_ptr<const audio::Clip> clip_;
    const audio::Clip* boundAddress_ = nullptr;
    bool bound_ = false; // a clip (or none) has been bound at least once
    AlSource source_;
    Settings applied_;
    bool appliedOnce_ = false;
    bool started_ = false; // the model's current playback was started on the device
    double lastTime_ = 0;
};

} // namespace engine
