#pragma once
// The menu's free-look camera: it orbits its target as the player drags (the "Mouse X" and "Mouse Y"
// axes) and zooms with the scroll wheel, within a pitch range and a distance range; something standing
// between the target and the camera pulls the camera in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MainFreeCamera : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float distance = 5;
    float xSpeed = 120;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float distanceMin = 0.5f;
    float distanceMax = 15;
    // Yaw and pitch in degrees.
    float x = 0;
    float y = 0;

    // Wraps an angle once into -360..360, then clamps it to min..max.
    static float ClampAngle(float angle, float min, float max);

    void OnStart() override;
    void OnAfterMovement() override;
};

} // namespace game
