#pragma once
// The keyboard's defaults for the driving screen: each key presses the screen's own button, so a key
// does exactly what a tap does (and nothing while that button is hidden or locked). A game controller's
// and a wheel's buttons stand in for those keys.
#include <vector>

#include "engine/input/ControllerKeys.h"
#include "engine/ui/KeyShortcuts.h"

namespace game {

// E engine, H horn, L lights, I/O/P left, right and hazard indicators, M mirrors, C camera,
// B seat belt, Esc pause, Space hand brake (held).
std::vector<engine::KeyShortcut> DrivingKeys();

// Gamepad: A hand brake (held), B horn, X engine, Y camera, LB / RB left and right indicator, Back
// mirrors, Start pause, D-pad up lights, down hazard lights, right seat belt, right stick click horn.
// Wheel: its buttons 1 … 10 as the gamepad's A, B, X, Y, LB, RB, Back, Start, left and right stick
// clicks, and its hat as the D-pad.
std::vector<engine::ControllerKey> DrivingControllerKeys();

} // namespace game
