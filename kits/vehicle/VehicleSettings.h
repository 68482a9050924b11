#pragma once
// The vehicle kit's settings for a scene: tyre behaviour, skid marks, particles, sound sources, the
// mobile input kind and the ground-material table. A scene places one on any object; without one the
// defaults apply.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "kits/vehicle/GroundMaterials.h"
#include "kits/vehicle/VehicleTypes.h"

namespace kits::vehicle {

struct VehicleSettingsData {
    BehaviourType behaviorType = BehaviourType::Simulator;
    bool dontUseSkidmarks = false;
    bool dontUseAnyParticleEffects = true; // headless and phones: no tyre smoke unless asked
    bool useSharedAudioSources = true;
    bool useFixedWheelColliders = true;
    MobileInputKind mobileController = MobileInputKind::TouchScreen;
    std::string skidmarksTemplate; // template path of a skid-mark manager; empty: a bare one
    std::shared_ptr<const GroundMaterials> groundMaterials = GroundMaterials::Standard();
};

class VehicleSettings : public engine::Component {
public:
    VehicleSettingsData data;

    // The scene's settings, or the defaults when the scene has none.
    static const VehicleSettingsData& Find(const engine::Engine& engine);
    // The scene's settings component for changing them; nullptr when it has none.
    static VehicleSettings* FindEditable(const engine::Engine& engine);
};

} // namespace kits::vehicle
