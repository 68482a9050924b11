#pragma once
// The on-screen steering wheel: a pointer that grabs it inside its radius turns it by the angle the
// pointer moves round its centre (up to ±maximumSteeringAngle); let go, it springs back. Its value
// goes to the player vehicle's wheel steering input each frame.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace kits::vehicle {

class OnScreenSteeringWheel : public engine::Component {
public:
    float maximumSteeringAngle = 270; // degrees either way
    float returnSpeed = 400;          // degrees a second back to the centre
    float radius = 110;               // pixels around the centre that grab it

    // Starts from the centre with no pointer holding it, its place read from its object.
    void Initialise();
    // Re-reads where the wheel sits on screen (after the controls were moved).
    void Reposition();
    void Reposition(glm::vec2 screenCentre) { centre_ = screenCentre; }
    float Angle() const { return angle_; }
    float Value() const { return maximumSteeringAngle > 0 ? angle_ / maximumSteeringAngle : 0.0f; }
    bool Held() const { return pointer_.has_value(); }
    glm::vec2 Centre() const { return centre_; }

    void OnCreate() override { Initialise(); }
    void OnFrame() override;

private:
    static float angleOf(glm::vec2 v);
    glm::vec2 centre_{0.0f};
    float angle_ = 0;
    float lastPointerAngle_ = 0;
    std::optional<int> pointer_;
};

} // namespace kits::vehicle
