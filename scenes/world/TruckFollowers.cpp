/*
 * Creates the two trigger volumes that accompany the truck, parked out of reach. Both come from
 * AddFollowerVolume and differ in tag, size, layer and the component added afterwards.
 */
#include "scenes/world/TruckFollowers.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/triggers/FollowPlayer.h"
#include "game/world/triggers/PlayerTrigger.h"
#include "scenes/world/WorldLayers.h"

namespace scenes::world {

namespace {
constexpr glm::vec3 kParked{0, -5000, 0};
} // namespace

engine::Object& AddFollowerVolume(engine::Engine& e, const char* tag, glm::vec3 size, int layer) {
    engine::Object& o = e.CreateObject(tag);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.SetPosition(kParked);
    auto& body = o.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the body stays parked instead of falling until something
    // moves it.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    o.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
    return o;
}

TruckFollowers AddTruckFollowers(engine::Engine& engine) {
    // The layers are set up before any volume is put on one.
    UseWorldLayers(engine);
    auto& player = AddFollowerVolume(engine, game::PlayerTrigger::kTag, glm::vec3(kFollowerSize), kFollowerLayer)
                       .AddComponent<game::PlayerTrigger>();
    // The box is 80 across, 40 high and 600 along its own z axis.
    auto& traffic = AddFollowerVolume(engine, game::FollowPlayer::kTag, {kTrafficReachAcross, 40, kTrafficReachAlong},
                             kTrafficReachLayer)
                        .AddComponent<game::FollowPlayer>();
    return {player, traffic};
}

} // namespace scenes::world
