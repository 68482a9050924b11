// Looking out along the path for the traffic ahead, keeping a distance, and passing what stands in the
// lane.
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/AutopilotShared.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Text.h"
#include "game/autopilot/GroundPath.h"
#include "game/autopilot/ScreenButtons.h"
#include "game/drive/PlayController.h"
#include "game/drive/TrailerAttach.h"
#include "game/drive/TrailerScript.h"
#include "game/state/GameController.h"
#include "game/world/FinalPoint.h"
#include "game/world/FromCountry.h"
#include "game/world/GameContent.h"
#include "game/world/JobDetails.h"
#include "game/world/ToCountry.h"
#include "game/world/TruckAndTrailerPosition.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/traffic/TrafficObstacles.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"

namespace game::autopilot {

using kits::vehicle::VehicleController;
using namespace detail;

// Measures each obstacle sphere in path terms, distance along and offset to the side, and keeps
// the nearest gap in the lane aimed for and in the lane the truck is in now. Without a registry or
// a plan the result is an open road with both lanes clear.
Autopilot::TrafficAhead Autopilot::lookAhead(const TruckState& truck) const {
    TrafficAhead ahead;
    if (!obstacles_) obstacles_ = engine().FindComponent<kits::traffic::TrafficObstacles>();
    kits::traffic::TrafficObstacles* registry = obstacles_.get();
    if (!registry || !plan_) return ahead;
    const DrivePath& path = plan_->path;
    float here = follower_.Progress();
    // Progress is measured at the reference point, so the distance from there to the truck's front
    // must come off every gap.
    float front = glm::distance(Flat(object().Position()), Flat(truck.reference)) + 4.0f;
    float lane = follower_.ShiftTarget(), now = follower_.Shift();
    std::vector<glm::vec3> spheres;
    for (const auto& placed : registry->Places()) {
        const auto* obstacle = placed.obstacle;
        if (IsPartOf(obstacle->object(), &object())) continue;
        // A cheap flat distance test, widened by the obstacle's bound, spares far obstacles the
        // projection of every sphere.
        if (glm::length(Flat(placed.centre) - Flat(truck.reference)) >
            kObstacleRange + kPassBehind + placed.bound)
            continue;
        spheres.clear();
        obstacle->Spheres(spheres);
        for (const glm::vec3& s : spheres) {
            float at = path.Project(s, here - kPassBehind, here + kObstacleRange);
            if (at <= here - kPassBehind + 0.5f || at >= here + kObstacleRange - 0.5f) continue;
            glm::vec2 across = Flat(s) - Flat(path.PositionAt(at));
            float lateral = glm::dot(across, RightOf(path.DirectionAt(at)));
            float reach = kOwnHalfWidth + obstacle->radius + 0.3f;
            // Can go negative when very close. For a sphere of radius 1 lying 30 m on, with front
            // at 6, the gap is 23 m.
            float gap = at - here - front - obstacle->radius;
            if (at > here + 0.5f && std::fabs(lateral - lane) < reach && gap < ahead.gap) {
                ahead.gap = gap;
                ahead.at = at;
            }
            if (at > here + 0.5f && std::fabs(lateral - now) < reach)
                ahead.gapHere = std::min(ahead.gapHere, gap);
            // There is no lower limit on at, so traffic alongside or up to about 25 m behind
            // blocks the lane too.
            if (std::fabs(lateral - kPassShift) < reach + 0.2f && at < here + kPassAhead)
                ahead.passLaneClear = false;
            if (std::fabs(lateral) < reach + 0.2f && at < here + kPassAhead) ahead.homeLaneClear = false;
        }
    }
    return ahead;
}

// The highest speed in km/h from which the truck can still stop 9 m short, from v = sqrt(2 * a *
// s). At a deceleration of 2 and a gap of 59 m, s is 50 and the cap about 51 km/h; at 9 m or less
// it is 0. During a lane change the old lane can lower it further, to a crawl below 9 m and to a
// stop below 2.5 m.
float Autopilot::trafficCap(const TrafficAhead& ahead) const {
    float cap = PathFollower::kNoStop;
    if (ahead.gap < PathFollower::kNoStop)
        cap = std::sqrt(2 * follower_.Tuning().stopDecel * std::max(ahead.gap - kFollowGap, 0.0f)) * 3.6f;
    // Half across into the other lane, what is still in the old one may only be crept past.
    if (follower_.Shift() != follower_.ShiftTarget() && ahead.gapHere < kFollowGap)
        cap = std::min(cap, ahead.gapHere < 2.5f ? 0.0f : kCreepKmh);
    return cap;
}

// Something standing in the lane is passed in the lane beside it, when that one is free.
void Autopilot::passStanding() {
    const TrafficAhead& a = ahead_;
    if (a.at < PathFollower::kNoStop && std::fabs(a.at - standingAt_) < 0.3f)
        standingFor_ += kTrafficLookSteps * engine().clock().FixedDeltaTime();
    else
        standingFor_ = 0;
    // Each look is compared with the one before, so this must be stored after the test. The time
    // added assumes one call per kTrafficLookSteps physics steps.
    standingAt_ = a.at;
    if (follower_.ShiftTarget() == 0) {
        if (a.gap < kPassFrom && standingFor_ > kStandingSeconds && a.passLaneClear) {
            follower_.ShiftTo(kPassShift);
            // Something standing at 200 m holds the truck in the other lane until 230 m. Those 30
            // m exceed the 25 m looked at behind, so the thing just passed does not itself block
            // the way back.
            passUntil_ = a.at + kPassBeyond;
            engine::log::Info("autopilot: passing something standing in the lane at {}", whereNow());
        }
    } else if (follower_.Progress() > passUntil_ && a.homeLaneClear) {
        // Until the home lane is free the truck stays out, and this is tried again at each look.
        follower_.ShiftTo(0);
    }
}

} // namespace game::autopilot
