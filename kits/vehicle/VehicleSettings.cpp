/*
 * Looks the scene's settings component up on each call and keeps no pointer to it.
 */
#include "kits/vehicle/VehicleSettings.h"

#include "engine/core/Engine.h"

namespace kits::vehicle {

const VehicleSettingsData& VehicleSettings::Find(const engine::Engine& engine) {
    // Static, so the reference handed out stays valid after the call; all callers share it.
    static const VehicleSettingsData kDefaults;
    if (const VehicleSettings* s = engine.FindComponent<VehicleSettings>()) return s->data;
    return kDefaults;
}

VehicleSettings* VehicleSettings::FindEditable(const engine::Engine& engine) {
    return engine.FindComponent<VehicleSettings>();
}

} // namespace kits::vehicle
