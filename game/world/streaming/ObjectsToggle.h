#pragma once
// Roadside scenery (trees, rocks, poles) that exists only while the truck is near: its first child.
#include "game/world/streaming/FirstChildToggle.h"

namespace game {

class ObjectsToggle : public FirstChildToggle {};

} // namespace game
