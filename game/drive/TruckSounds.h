#pragma once
// The truck's own sounds: the starter, the engine loops pitched by revs and opened up by the throttle,
// and the tyres skidding. It listens to the vehicle kit and plays through the engine's sound sources.
#include "engine/core/Ref.h"
#include "kits/vehicle/VehicleHook.h"

namespace engine {
class AudioSource;
}

namespace game {

class TruckSounds : public kits::vehicle::VehicleHook {
public:
    static constexpr float kIdlePitch = 0.8f, kTopPitch = 1.9f;
    static constexpr float kSkidSlip = 0.35f; // sideways slip from which the tyres are heard

    void OnCreate() override;
    void OnEngineSound(kits::vehicle::VehicleController& vehicle,
                       const kits::vehicle::EngineSound& sound) override;
    void OnVehicleFrame(kits::vehicle::VehicleController& vehicle) override;

    float EnginePitch() const;

private:
    engine::AudioSource& source(const char* name, const char* clip, bool loop);

    engine::Ref<engine::AudioSource> starter_, idle_, drive_, skid_;
    bool wasStarting_ = false;
};

} // namespace game
