#pragma once
// Road works (cones, barriers, signs) shown only while the truck is near: its first child.
#include "game/world/streaming/FirstChildToggle.h"

namespace game {

class RoadConstructionToggle : public FirstChildToggle {};

} // namespace game
