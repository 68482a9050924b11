#pragma once
// A camera rig to look over the world: W/A/S/D or the arrows move it over the map, E and Q raise and
// lower it. It moves faster the higher it is, so crossing the map from on high and creeping along a
// road close up both take a few seconds. Real time, so it still moves while the game is paused.
// It can also ride along behind something (a car on a test drive); the keys then leave it alone.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace scenes::world {

class FreeCamera : public engine::Component {
public:
    // Ground speed per metre of height, per second.
    float speedPerHeight = 0.5f;
    float minHeight = 20;
    float maxHeight = 40000;
    // While flying the near clip plane sits this share of the height ahead (at least 1 m): the
    // ground is always farther, and high above the map the road still draws over the land beneath it.
    float nearClipPerHeight = 0.05f;
    // Where it rides behind what it follows, and how near and far it sees then.
    float followBehind = 14;
    float followAbove = 6;
    float followNearClip = 0.5f;
    float followFarClip = 3000;

    // Rides behind `target` until StopFollowing, or until the target is gone.
    void Follow(engine::Object& target);
    // Back to looking straight down, at the height it had before, over where the target was last.
    void StopFollowing();
    bool Following() const { return following_; }

    void OnFrame() override;
    void OnAfterMovement() override;

private:
    void fly();
    void fitNearClip();

    engine::Ref<engine::Object> target_;
    bool following_ = false;
    glm::vec3 lastTarget_{0.0f};
    float heightBefore_ = 0;
    float farBefore_ = 0;
};

} // namespace scenes::world
