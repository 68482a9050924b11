#include "kits/vehicle/OnScreenSteeringWheel.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"

namespace kits::vehicle {

void OnScreenSteeringWheel::Initialise() {
    angle_ = 0;
    pointer_.reset();
    Reposition();
}

void OnScreenSteeringWheel::Reposition() {
    // On the interface the wheel is where its rectangle is drawn; the object's position is not used.
    if (const auto* rect = GetComponent<engine::RectTransform>()) {
        centre_ = rect->ScreenRect().Center();
        return;
    }
    glm::vec3 p = object().Position();
    centre_ = {p.x, p.y};
}

float OnScreenSteeringWheel::angleOf(glm::vec2 v) {
    return glm::degrees(std::atan2(v.x, v.y)); // clockwise from straight up, as a wheel turns right
}

void OnScreenSteeringWheel::OnFrame() {
    engine::Input* input = engine::Input::Of(engine());
    if (!input) return;
    if (pointer_) {
        auto p = input->Pointer(*pointer_);
        if (!p || !p->held) {
            pointer_.reset();
        } else {
            float now = angleOf(p->position - centre_);
            float delta = std::remainder(now - lastPointerAngle_, 360.0f);
            angle_ = std::clamp(angle_ + delta, -maximumSteeringAngle, maximumSteeringAngle);
            lastPointerAngle_ = now;
        }
    }
    if (!pointer_) {
        // An interface wheel follows its rectangle, which moves with the layout and the window size.
        if (GetComponent<engine::RectTransform>()) Reposition();
        for (const auto& p : input->Pointers())
            if (p.pressed && glm::length(p.position - centre_) <= radius) {
                pointer_ = p.id;
                lastPointerAngle_ = angleOf(p.position - centre_);
                break;
            }
    }
    if (!pointer_) {
        float step = returnSpeed * static_cast<float>(engine::UnscaledDeltaTime());
        angle_ = angle_ > 0 ? std::max(angle_ - step, 0.0f) : std::min(angle_ + step, 0.0f);
    }
    if (VehicleController* vehicle = ActivePlayerVehicle(engine())) vehicle->wheelSteer = Value();
}

} // namespace kits::vehicle
