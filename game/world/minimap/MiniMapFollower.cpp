/*
 * Steps the minimap camera through its framings and, once a player is set, places the rig over
 * that player each frame. The framing is kept as a name, which selects the next step.
 */
#include "game/world/minimap/MiniMapFollower.h"

#include <nlohmann/json.hpp>

namespace game {

void MiniMapFollower::SetPlayer(engine::Object& player) {
    SetMiniMapPos();
    Player = player;
    IsStartFollowing = true;
}

void MiniMapFollower::SetMiniMapPos() {
    struct Step {
        const char* from;
        const engine::Ref<engine::Object>* framing;
        const char* to;
    };
    const Step steps[] = {
        {"Near", &MiniMapFar, "Far"}, {"Far", &MiniMapTop, "Top"}, {"Top", &MiniMapNear, "Near"}};
    for (const Step& step : steps) {
        if (MiniMapCameraPosition != step.from) continue;
        engine::Object* camera = MiniMapCamera.get();
        if (engine::Object* framing = step.framing->get(); camera && framing)
            camera->SetPositionAndRotation(framing->Position(), framing->Rotation());
        // The name advances even if the camera or framing is missing. Returning here keeps it to
        // one step; otherwise "Near" would run through "Far" and "Top" back to "Near" in one call.
        MiniMapCameraPosition = step.to;
        return;
    }
}

void MiniMapFollower::OnFrame() {
    if (!IsStartFollowing) return;
    engine::Object* player = Player.get();
    if (!player) return; // the truck is gone (the scene is ending); the rig stays where it was
    glm::vec3 at = player->Position();
    // The offset follows the world axis, not the heading: a player at z 100 with distance 10 puts
    // the rig at z 90.
    object().SetPosition({at.x, FollowerHeight, at.z - Distance_Between_Player_And_Follower});
    glm::vec3 own = object().Euler();
    object().SetEuler({own.x, player->Euler().y, own.z});
}

void MiniMapFollower::Describe(nlohmann::json& out) const {
    out["MiniMapCameraPosition"] = MiniMapCameraPosition;
    out["IsStartFollowing"] = IsStartFollowing;
}

} // namespace game
