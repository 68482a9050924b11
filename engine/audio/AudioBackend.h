#pragma once
// Where the sources of an engine are heard. After each frame's movement it hands a device the voices
// to create, update and remove and the listener's pose; playback itself is kept by the sources on
// the frame clock, so a device only mirrors them. Headless runs use NullAudioBackend and open no
// device.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/core/Subsystem.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;

class AudioBackend : public Subsystem {
public:
    // Becomes the engine's audio service and runs each frame; the sources and listeners already
    // enabled join at once. The engine must outlive it. Throws std::logic_error when the engine has
    // an audio backend already.
    explicit AudioBackend(Engine& engine);
    ~AudioBackend() override;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // The audio backend of that engine, or nullptr.
    static AudioBackend* Of(const Engine& engine);

    void OnRender() final;

    // While the window is away (it lost the focus) the device is quiet: every sound that is playing
    // pauses where it is, and the device hears no changes until Resume, which plays exactly those on
    // from there. The device stays open, and the sources themselves are not touched: one that was
    // stopped or paused stays so. Calling either twice in a row does nothing more.
    void Suspend();
    void Resume();
    bool Suspended() const { return suspended_; }

protected:
    // A source became active and enabled (it may not be playing yet).
    virtual void CreateVoice(const Voice& voice) = 0;
    // Every later frame while it stays so.
    virtual void UpdateVoice(const Voice& voice) = 0;
    // Disabled, deactivated or destroyed: the id is not used again.
    virtual void DestroyVoice(std::uint64_t id) = 0;
    virtual void UpdateListener(const ListenerPose& pose) = 0;
    // The device's side of Suspend and Resume: pause what is playing now, then play those again.
    virtual void PausePlaying() {}
    virtual void ResumePaused() {}

    // Removes every voice. A device backend calls it from its destructor, before it closes the device
    // (the base destructor can no longer reach the overrides).
    void DestroyAllVoices();

private:
    friend class AudioSource;
    friend class AudioListener;
    void attach(AudioSource& source);
    void detach(AudioSource& source);
    void attach(AudioListener& listener);
    void detach(AudioListener& listener);

    Engine& engine_;
    std::vector<AudioSource*> sources_;     // active and enabled, in the order they became so
    std::vector<AudioListener*> listeners_; // the first one hears
    std::unordered_set<std::uint64_t> voices_;
    std::unordered_set<std::uint64_t> seen_; // kept between frames to spare allocations
    bool suspended_ = false;
};

} // namespace engine
