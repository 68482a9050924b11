#pragma once
// Where the pedals, the hand brake and the steering controls sit for right- and left-handed play.
// The driving screen and the tutorial lay them out from this one table, and the panel is built in
// its right-handed form, so a control is never drawn by one rule and moved by another.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "kits/vehicle/VehicleTypes.h"

namespace game {

struct DrivingControls {
    engine::Ref<engine::RectTransform> Gas, Handbrake, LeftArrow, RightArrow, Steering;
};

// Places the controls for the control side "Left" or "Right" (the hand brake moves over for tilt
// steering). Any other side moves nothing and returns false.
bool PlaceDrivingControls(const DrivingControls& controls, std::string_view side, bool tilt);

// Only the steering controls of the chosen kind are on screen: the arrows and the wheel share a corner.
void ShowSteeringControls(const DrivingControls& controls, kits::vehicle::MobileInputKind kind);

} // namespace game
