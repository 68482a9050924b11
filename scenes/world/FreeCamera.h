#pragma once
// A camera rig to look over the world: W/A/S/D or the arrows move it over the map, E and Q raise and
// lower it. It moves faster the higher it is, so crossing the map from on high and creeping along a
// road close up both take a few seconds. Real time, so it still moves while the game is paused.
#include "engine/core/Component.h"

namespace scenes::world {

class FreeCamera : public engine::Component {
public:
    // Ground speed per metre of height, per second.
    float speedPerHeight = 0.5f;
    float minHeight = 20;
    float maxHeight = 40000;

    void OnFrame() override;
};

} // namespace scenes::world
