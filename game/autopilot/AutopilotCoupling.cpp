// Backing the hitch under the trailer's kingpin until it couples, then standing while it settles.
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

// Runs once per step while the hitch is backed under the trailer, each call ending in one outcome:
// leave the phase, stand, give up, or set the pedals and steering. The coupled case is tested
// before the time limit, so settling cannot run into the 90 s that stopSeconds_ counts towards.
void Autopilot::couple(float dt) {
    VehicleController* v = vehicle();
    stopSeconds_ += dt;
    if (!trailer_) {
        phase_ = plan_ ? Phase::Driving : Phase::Holding;
        return;
    }
    // Once the kingpin is on the hitch the trailer hangs under the truck; stand until it has settled.
    if (trailer_->object().Parent() == &object() || trailer_->IsTrailerAttached) {
        hold(1);
        if (!trailer_->IsTrailerAttached) return;
        // Noted on the first attached step only, so later steps measure the settling second from
        // the same moment.
        if (coupledAt_ < 0) coupledAt_ = now(engine());
        if (now(engine()) - coupledAt_ < kSettleSeconds) return;
        selectDirection(1);
        if (plan_) {
            // Backing has moved the truck, so its place on the path is found again before the
            // watchdog restarts from that progress.
            follower_.Locate(truckState().reference);
            watchdog_.Restart(follower_.Progress());
            phase_ = Phase::Driving;
        } else {
            phase_ = Phase::Holding;
            message_ = "coupled; no job to drive";
        }
        return;
    }
    if (stopSeconds_ > kCoupleSeconds) {
        giveUp(fmt::format("could not back onto the trailer in {:.0f} s", kCoupleSeconds));
        return;
    }
    // No gas is given until reverse is in; until then the truck stands on the brake.
    if (v->Direction() != -1) {
        hold(1);
        selectDirection(-1);
        return;
    }
    engine::Object* hitch = findTagged(object(), TrailerAttach::kAnchorTag);
    auto* volume = trailer_->object().GetComponentInChildren<TrailerAttach>();
    if (!hitch || !volume) {
        giveUp("the truck has no hitch or the trailer no coupling point");
        return;
    }
    // Measured from hitch to coupling point along the truck's own axes: along is negative while
    // the trailer is behind, lateral positive when it lies to the right.
    glm::vec2 to = Flat(volume->object().Position()) - Flat(hitch->Position());
    glm::vec2 forward = flatUnit(object().Forward());
    float along = glm::dot(to, forward), lateral = glm::dot(to, RightOf(forward));
    if (along > 2.0f) {
        giveUp("backed past the trailer without coupling");
        return;
    }
    // Reversing, the rear swings the way the wheels are turned: steer towards the kingpin's side.
    float distance = std::max(glm::length(to), 3.0f);
    TruckState t = truckState();
    // The steering angle of an arc through the coupling point. With a 4 m wheelbase, 0.5 m lateral
    // and 5 m distance it is atan(0.16), about 9 degrees; the 3 m floor on distance limits it
    // close in.
    float angle = glm::degrees(std::atan(2 * follower_.Tuning().wheelbase * lateral / (distance * distance)));
    float steer = std::clamp(angle / std::max(t.maxSteerDegrees, 1.0f), -1.0f, 1.0f);
    float target = distance < 4 ? kCoupleKmh * 0.6f : kCoupleKmh;
    // At a standstill 0.25 + 0.12 * 3.5 is cut to 0.6; at the target speed 0.25 remains.
    float gas = std::clamp(0.25f + 0.12f * (target - t.speedKmh), 0.0f, 0.6f);
    float brake = t.speedKmh > target + 1.5f ? 0.3f : 0.0f;
    setInputs(brake > 0 ? 0 : gas, brake, steer);
}

} // namespace game::autopilot
