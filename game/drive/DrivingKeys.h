#pragma once
// The keyboard's defaults for the driving screen: each key presses the screen's own button, so a key
// does exactly what a tap does (and nothing while that button is hidden or locked).
#include <vector>

#include "engine/ui/KeyShortcuts.h"

namespace game {

// E engine, H horn, L lights, I/O/P left, right and hazard indicators, M mirrors, C camera,
// B seat belt, Esc pause, Space hand brake (held).
std::vector<engine::KeyShortcut> DrivingKeys();

} // namespace game
