#include "game/drive/JobWorldLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/world/minimap/MiniMapDestinationRoad.h"
#include "game/world/minimap/MiniMapFollower.h"

namespace game::drive {

namespace {
void absent(const char* what) {
    engine::log::Info("job run: no {} in this scene; the call is dropped", what);
}
} // namespace

void FollowTruck(const engine::Ref<PlayerTrigger>& follower, engine::Object&) {
    if (!follower) absent("trigger follower");
}

void NullCurrentCountry(const engine::Ref<PlayerTrigger>& follower) {
    if (!follower) absent("trigger follower");
}

void OpenTollPlaza(const engine::Ref<TollPlazaSystem>& plaza) {
    if (!plaza) absent("toll plaza");
}

void MiniMapFollowTruck(const engine::Ref<MiniMapFollower>& follower, engine::Object& truck) {
    if (MiniMapFollower* f = follower.get())
        f->SetPlayer(truck);
    else
        absent("minimap follower");
}

void ShowDestinationRoute(engine::Object* job) {
    auto* route = job ? job->GetComponent<MiniMapDestinationRoad>() : nullptr;
    if (!route) {
        absent("job route for the minimap");
        return;
    }
    route->ActivateMiniMapDestinationRoads();
    route->ActivaCityMiniMapDestinationRoads();
}

void TrafficToggleFollow(engine::Engine& engine, engine::Object&) {
    if (!engine.FindWithTag("TToggle")) absent("traffic toggle");
}

void TrafficToggleAway(engine::Engine& engine, bool, float) {
    if (!engine.FindWithTag("TToggle")) absent("traffic toggle");
}

} // namespace game::drive
