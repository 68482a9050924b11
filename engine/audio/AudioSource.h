#pragma once
// Plays a clip from its object: volume, pitch, looping, the mixer group it feeds and how far it is
// heard. Playback is kept on the frame clock (real time unless the source follows the time scale),
// so it ends, loops and reports its position the same with or without a sound device.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/Clip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioBackend;

class AudioSource : public Component {
public:
    static constexpr float kMaxPitch = 3.0f;

    AudioSource();
    ~AudioSource() override;

    float volume = 1;
    float pitch = 1; // 0 to kMaxPitch; 2 plays twice as fast
    bool loop = false;
    // None: heard at its own volume, past every group.
    std::shared_ptr<AudioMixerGroup> group;
    float spatial = 0; // 0 heard flat (interface, music), 1 placed at the object (engines, horns)
    float minDistance = 1;
    float maxDistance = 500;
    // Menus and music play on while the game is paused; a source that follows the time scale (the
    // sounds of the world) stands still with it.
    bool followsTimeScale = false;

    const std::shared_ptr<const audio::Clip>& Clip() const { return clip_; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<const audio::Clip> clip);

    // From the start of the clip. Without a clip, or on a source that is not active and enabled,
    // nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Playback position in seconds.
    double Time() const { return time_; }
    // Moves the position within the clip (kept inside it).
    void SetTime(double seconds);

    float EffectiveGain() const;
    Voice ToVoice() const;
    std::uint64_t VoiceId() const { return voiceId_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterMovement() override;
    void Describe(nlohmann::json& out) const override;

private:
    double rate() const;
    void advance(double seconds);

    std::shared_ptr<const audio::Clip> clip_;
    bool playing_ = false;
    double time_ = 0;
    std::uint64_t playFrame_ = 0; // a clip started this frame starts moving next frame
    std::uint64_t voiceId_;
    friend class AudioBackend;
    AudioBackend* backend_ = nullptr; // set while it is heard through a backend
};

} // namespace engine
