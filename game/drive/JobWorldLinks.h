#pragma once
// The calls the job run makes into the world's trigger followers, toll plazas and minimap. Kept in one
// place so the driving controller and the truck read the same whichever of those the scene has; a
// call whose target is absent is dropped.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {
class PlayerTrigger;
class TollPlazaSystem;
class MiniMapFollower;
} // namespace game

namespace game::drive {

// The trigger follower takes the truck as its target.
void FollowTruck(const engine::Ref<PlayerTrigger>& follower, engine::Object& truck);
// The follower drops the country scenery it holds and re-enters the volume it now stands in.
void NullCurrentCountry(const engine::Ref<PlayerTrigger>& follower);
// Lifts the barrier of the plaza last entered.
void OpenTollPlaza(const engine::Ref<TollPlazaSystem>& plaza);
// The minimap camera follows the truck.
void MiniMapFollowTruck(const engine::Ref<MiniMapFollower>& follower, engine::Object& truck);
// The job's route and destination city on the minimap (the job instance carries the route).
void ShowDestinationRoute(engine::Object* job);
// The traffic-toggle volume ("TToggle") takes the truck as its target.
void TrafficToggleFollow(engine::Engine& engine, engine::Object& truck);
// The traffic-toggle volume stops following and is lifted away (true), or follows again (false).
void TrafficToggleAway(engine::Engine& engine, bool away, float lift);

} // namespace game::drive
