#pragma once
// The minimap's camera rig: it hangs above the truck, turns with the truck's heading, and moves its
// camera between three framings ("Near", "Far", "Top") at each press of the minimap button.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MiniMapFollower : public engine::Component {
public:
    float FollowerHeight = 46.1f;
    float Distance_Between_Player_And_Follower = 0; // along the world's depth axis, set with the scene
    engine::Ref<engine::Object> MiniMapCamera;
    engine::Ref<engine::Object> MiniMapFar, MiniMapNear, MiniMapTop;
    std::string MiniMapCameraPosition = "Near";
    engine::Ref<engine::Object> Player;
    bool IsStartFollowing = false;

    // The truck has been spawned: the framing moves on once (a fresh rig starts in "Far"), then the
    // rig follows the truck.
    void SetPlayer(engine::Object& player);
    // The next framing: Near → Far → Top → Near. Any other stored name changes nothing.
    void SetMiniMapPos();

    void OnFrame() override;
    void Describe(nlohmann::json& out) const override;
};

} // namespace game
