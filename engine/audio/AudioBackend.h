#pragma once
// Where the sources of an engine are heard. After each frame's movement it hands a device the voices
// to create, update and remove and the listener's pose; playback itself is kept by the sources on
// the frame clock, so a device only mirrors them. Headless runs use NullAudioBackend and open no
// device.
#include <cstdint>
#include <unordered_set>

#include "engine/audio/Voice.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Engine;

class AudioBackend : public Subsystem {
public:
    // Mirrors the sources of `engine`; add it with engine.AddSubsystem.
    explicit AudioBackend(Engine& engine) : engine_(engine) {}
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    void OnRender() final;

protected:
    // A source became active and enabled (it may not be playing yet).
    virtual void CreateVoice(const Voice& voice) = 0;
    // Every later frame while it stays so.
    virtual void UpdateVoice(const Voice& voice) = 0;
    // Disabled, deactivated or destroyed: the id is not used again.
    virtual void DestroyVoice(std::uint64_t id) = 0;
    virtual void UpdateListener(const ListenerPose& pose) = 0;

    // Removes every voice (a device backend calls this before it closes).
    void DestroyAllVoices();

private:
    Engine& engine_;
    std::unordered_set<std::uint64_t> voices_;
    std::unordered_set<std::uint64_t> seen_; // kept between frames to spare allocations
};

} // namespace engine
