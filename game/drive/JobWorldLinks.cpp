/*
 * Passes the job run's calls on to world objects that a scene may lack. Each function looks for
 * its target at the moment of the call; when it is absent, the call is logged and dropped, with
 * nothing queued or retried. A target that appears later therefore needs the call made again.
 */
#include "game/drive/JobWorldLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/world/minimap/MiniMapDestinationRoad.h"
#include "game/world/minimap/MiniMapFollower.h"
#include "game/world/triggers/FollowPlayer.h"
#include "game/world/triggers/PlayerTrigger.h"
#include "game/world/triggers/TollPlazaSystem.h"

namespace game::drive {

namespace {
void absent(const char* what) {
    engine::log::Info("job run: no {} in this scene; the call is dropped", what);
}
} // namespace

void FollowTruck(const engine::Ref<PlayerTrigger>& follower, engine::Object& truck) {
    if (PlayerTrigger* f = follower.get())
        f->SetTarget(truck);
    else
        absent("trigger follower");
}

void NullCurrentCountry(const engine::Ref<PlayerTrigger>& follower) {
    if (PlayerTrigger* f = follower.get())
        f->NullCurrentCountry();
    else
        absent("trigger follower");
}

void OpenTollPlaza(const engine::Ref<TollPlazaSystem>& plaza) {
    if (TollPlazaSystem* p = plaza.get())
        p->OnTollGateTaxPaid();
    else
        absent("toll plaza");
}

void MiniMapFollowTruck(const engine::Ref<MiniMapFollower>& follower, engine::Object& truck) {
    if (MiniMapFollower* f = follower.get())
        f->SetPlayer(truck);
    else
        absent("minimap follower");
}

void ShowDestinationRoute(engine::Object* job) {
    // A null job and a job without a route component end the same way, with one log line.
    auto* route = job ? job->GetComponent<MiniMapDestinationRoad>() : nullptr;
    if (!route) {
        absent("job route for the minimap");
        return;
    }
    route->ActivateMiniMapDestinationRoads();
    route->ActivaCityMiniMapDestinationRoads();
}

namespace {
FollowPlayer* trafficToggle(engine::Engine& engine) {
    // Searched by tag on each call and not kept, so a replaced toggle is picked up; a tagged
    // object without a FollowPlayer counts as absent.
    engine::Object* toggle = engine.FindWithTag(FollowPlayer::kTag);
    FollowPlayer* follower = toggle ? toggle->GetComponent<FollowPlayer>() : nullptr;
    if (!follower) absent("traffic toggle");
    return follower;
}
} // namespace

void TrafficToggleFollow(engine::Engine& engine, engine::Object& truck) {
    if (FollowPlayer* f = trafficToggle(engine)) f->SetTarget(truck);
}

void TrafficToggleAway(engine::Engine& engine, bool away, float lift) {
    FollowPlayer* f = trafficToggle(engine);
    if (!f) return;
    // Following is switched off along with the lift, so the toggle is not meant to track the truck
    // while away.
    f->IsStartFollowing = !away;
    // The lift is relative and adds up: two calls with away true and a lift of 100 raise the
    // toggle by 200. Calling with away false only resumes following and does not take the height
    // back here.
    if (away) f->object().SetPosition(f->object().Position() + glm::vec3(0, lift, 0));
}

} // namespace game::drive
