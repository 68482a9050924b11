#pragma once
// The two volumes of the driving scene that go along with the player's truck: "PlayerTrigger"
// (tag "PlayerTrigger", PlayerTrigger: ten metres under the truck, it streams the scenery) and
// "TToggle" (tag "TToggle", FollowPlayer: on the truck, it wakes the traffic). Both wait far below
// the world until the truck is spawned and their SetTarget is called.
#include <glm/vec3.hpp>

namespace engine {
class Engine;
class Object;
} // namespace engine
namespace game {
class PlayerTrigger;
class FollowPlayer;
} // namespace game

namespace scenes::world {

inline constexpr float kFollowerSize = 4;
inline constexpr float kTrafficReachAcross = 80;
inline constexpr float kTrafficReachAlong = 600;

struct TruckFollowers {
    game::PlayerTrigger& playerTrigger;
    game::FollowPlayer& trafficToggle;
};

TruckFollowers AddTruckFollowers(engine::Engine& engine);

// A volume that goes along with something: a kinematic box trigger of `size` named and tagged `tag`,
// on `layer`, waiting far below the world until it is moved.
engine::Object& AddFollowerVolume(engine::Engine& engine, const char* tag, glm::vec3 size, int layer);

} // namespace scenes::world
