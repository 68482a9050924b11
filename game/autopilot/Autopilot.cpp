/*
 * Drives the player's truck along a planned route as a state machine that advances once per
 * physics step. OnStart picks the trailer and plans; OnPhysicsStep then updates the measurements,
 * reacts to panels and runs the current phase. Starting leads to Coupling, Driving or Holding, and
 * Driving alternates with Stopping until the delivery stop leads to Parked. drive and atStop share
 * nextStop_, paidAt_ and creeping_, which must be advanced and cleared together when a stop is
 * done. Control of the truck goes through inputs that stay held until they are replaced or
 * cleared.
 */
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

const char* PhaseName(Phase phase) {
    switch (phase) {
    case Phase::Starting:
        return "starting";
    case Phase::Coupling:
        return "coupling";
    case Phase::Driving:
        return "driving";
    case Phase::Stopping:
        return "stopping";
    case Phase::Parked:
        return "parked";
    case Phase::Delivered:
        return "delivered";
    case Phase::Holding:
        return "holding";
    case Phase::GaveUp:
        return "gave-up";
    }
    return "?";
}

// The autopilot is a component of the active player vehicle, so this gives null when there is no
// such vehicle or it has never been taken over.
Autopilot* Autopilot::Find(const engine::Engine& engine) {
    VehicleController* v = kits::vehicle::ActivePlayerVehicle(engine);
    return v ? v->object().GetComponent<Autopilot>() : nullptr;
}

// An autopilot still at work is returned untouched, so calling this twice does not restart the
// route. A finished or disabled one is set back to Starting and planned again from where the truck
// stands. Throws when there is no player truck.
Autopilot& Autopilot::TakeOver(engine::Engine& engine) {
    VehicleController* v = kits::vehicle::ActivePlayerVehicle(engine);
    if (!v) throw std::runtime_error("there is no player truck to drive");
    if (Autopilot* a = v->object().GetComponent<Autopilot>()) {
        if (a->Enabled() && !a->Finished()) return *a;
        a->phase_ = Phase::Starting;
        a->message_.clear();
        a->plan_.reset();
        a->watchdog_ = {};
        a->SetEnabled(true);
        a->OnStart();
        return *a;
    }
    return v->object().AddComponent<Autopilot>();
}

// A run that already finished keeps its phase and message, so its outcome can still be read; one
// cut short is marked as Holding. Returns false when nothing was switched on.
bool Autopilot::HandBack(engine::Engine& engine) {
    Autopilot* a = Find(engine);
    if (!a || !a->Enabled()) return false;
    if (!a->Finished()) {
        a->phase_ = Phase::Holding;
        a->message_ = "switched off";
    }
    a->SetEnabled(false);
    return true;
}

VehicleController* Autopilot::vehicle() const {
    return object().GetComponent<VehicleController>();
}

PlayController* Autopilot::controller() const {
    // Searching the scene is costly; the controller lives as long as the scene.
    if (!controller_) controller_ = engine().FindComponent<PlayController>();
    return controller_.get();
}

bool Autopilot::panelShown(const engine::Ref<engine::Object>& panel) const {
    return panel && panel->ActiveInHierarchy();
}

void Autopilot::OnStart() {
    // A trailer coupled to another vehicle is passed over. When several qualify, the last one
    // found is kept. This has to precede plan, which lowers the speed factor when there is a
    // trailer.
    for (TrailerScript* t : engine().FindComponents<TrailerScript>())
        if (!t->IsTrailerAttached || t->carController.get() == vehicle()) trailer_ = *t;
    lastPosition_ = object().Position();
    plan();
    if (phase_ != Phase::GaveUp) engine::log::Info("autopilot: {}", message_);
}

// Without a job or world data, plan_ stays empty and the phase is left alone, so the Starting
// phase can still couple a trailer before holding. A route that cannot be planned ends in GaveUp
// instead.
void Autopilot::plan() {
    PlayController* pc = controller();
    const JobDetails* job = pc && pc->Job ? pc->Job->GetComponent<JobDetails>() : nullptr;
    const auto& world = GameContent().world;
    if (!job || !world) {
        message_ = "no job here: the autopilot couples the trailer and holds";
        return;
    }
    RouteRequest request;
    request.from = std::string(MemberName(job->fromCountry).value_or(""));
    request.to = std::string(MemberName(job->toCountry).value_or(""));
    request.slot = std::string(MemberName(job->truckAndTrailerPosition).value_or(""));
    request.finalPoint = std::string(MemberName(job->finalPoint).value_or(""));
    if (VehicleController* v = vehicle()) {
        request.fuelLevel = v->fuelTank.level;
        request.fuelCapacity = v->fuelTank.capacity;
        // A running engine near its top revs, at a steady cruise: what the tank gives per metre.
        constexpr float kCruiseMps = 14;
        float rpm = v->engineCharacter.maxRpm * 0.9f;
        // Consumption per second divided by metres per second. With a top of 2000 rpm and a rate
        // of 1, 1800 / 10000 is 0.18 per second, or about 0.013 per metre at 14 m/s.
        request.litresPerMetre =
            v->fuelTank.consumptionEnabled ? v->fuelTank.consumptionRate * rpm / 10000.0f / kCruiseMps : 0.0f;
    }
    try {
        plan_ = PlanRoute(*world, request);
    } catch (const std::exception& e) {
        giveUp(fmt::format("cannot plan the job: {}", e.what()));
        return;
    }
    FollowerTuning tuning;
    if (VehicleController* v = vehicle()) {
        glm::vec3 front =
            0.5f * (wheelAt(v->FrontLeftWheel, object()) + wheelAt(v->FrontRightWheel, object()));
        glm::vec3 rear = 0.5f * (wheelAt(v->RearLeftWheel, object()) + wheelAt(v->RearRightWheel, object()));
        // Measured between the midpoints of the front and rear wheels; the floor of 2 keeps wheels
        // that lie too close together from giving a uselessly short base.
        tuning.wheelbase = std::max(2.0f, glm::distance(front, rear));
    }
    tuning.speedFactor = trailer_ ? kTrailerSpeedShare : 1.0f;
    // The follower is given the address of the path inside plan_, so a new plan needs a new
    // follower as well.
    follower_ = PathFollower(&plan_->path, tuning);
    // The truck may start anywhere along the route, so its place is found before the watchdog and
    // the stop search below use the progress.
    follower_.Locate(truckState().reference);
    watchdog_.Restart(follower_.Progress());
    nextStop_ = 0;
    // Stops more than 5 m behind are skipped, but never the last one. At progress 1000 with stops
    // at 300, 998 and 5000, the first is dropped and the one at 998 is still served.
    while (nextStop_ + 1 < plan_->stops.size() && plan_->stops.at(nextStop_).at < follower_.Progress() - 5)
        ++nextStop_;
    message_ =
        fmt::format("{} to {}: {:.1f} km planned{}", request.from, request.to, plan_->path.Length() / 1000,
                    plan_->fuelStops.empty() ? "" : ", filling up in " + plan_->fuelStops.front());
}

// Brakes fully at once; later physics steps keep the brake on until the truck is nearly still and
// then release the inputs.
void Autopilot::giveUp(std::string why) {
    phase_ = Phase::GaveUp;
    message_ = std::move(why);
    engine::log::Error("autopilot: gave up: {}", message_);
    hold(1);
}

// Without this, the last gas, brake and steering values would stay held after the autopilot is
// switched off.
void Autopilot::OnDisable() {
    if (VehicleController* v = vehicle()) v->ClearHeldInputs();
}

// The handbrake is held at 0 throughout, so every stop made here relies on the foot brake.
void Autopilot::setInputs(float gas, float brake, float steer) {
    if (VehicleController* v = vehicle()) {
        kits::vehicle::HeldInputs in;
        in.gas = gas;
        in.brake = brake;
        in.steer = steer;
        in.handbrake = 0;
        v->SetHeldInputs(in);
    }
}

void Autopilot::hold(float brake) {
    setInputs(0, brake, 0);
}

bool Autopilot::engineRunning() const {
    VehicleController* v = vehicle();
    return v && v->EngineRunning();
}

void Autopilot::selectDirection(int direction) {
    VehicleController* v = vehicle();
    if (!v || v->Direction() == direction) return;
    // The gear buttons when the screen has them; a bare test scene has only the gear lever itself.
    if (!PressCommand(engine(), direction > 0 ? "Drive" : "Reverse")) v->SelectDirection(direction);
}

// The reference point is the middle of the rear wheels, or the object's own position when there is
// no vehicle controller. The same point is used to locate the truck on the path and to follow it.
TruckState Autopilot::truckState() const {
    TruckState t;
    VehicleController* v = vehicle();
    t.forward = flatUnit(object().Forward());
    t.reference = object().Position();
    if (!v) return t;
    t.reference = 0.5f * (wheelAt(v->RearLeftWheel, object()) + wheelAt(v->RearRightWheel, object()));
    t.speedKmh = v->Speed();
    // The steering limit slides from the low-speed angle to the high-speed one. With 40 and 10
    // degrees and a threshold of 100 km/h, 50 km/h gives 25 degrees. The floor of 1 avoids
    // dividing by zero.
    float share = std::clamp(t.speedKmh / std::max(v->highspeedsteerAngleAtspeed, 1.0f), 0.0f, 1.0f);
    t.maxSteerDegrees = v->steerAngle + (v->highspeedsteerAngle - v->steerAngle) * share;
    t.topKmh = v->maxspeed;
    return t;
}

std::string Autopilot::whereNow() const {
    glm::vec3 p = object().Position();
    const RouteSection* s = plan_ ? plan_->SectionAt(follower_.Progress()) : nullptr;
    return fmt::format("{} ({:.0f}, {:.0f}), {:.1f} km along the route", s ? s->name : "the scene", p.x, p.z,
                       follower_.Progress() / 1000);
}

// Contacts with the truck's own parts, and those after the run has ended or while parked, do not
// count. The watchdog decides whether a hit is counted, and only a counted one is logged or can
// end the run. The relative velocity is turned into km/h: 10 m/s is 36.
void Autopilot::OnCollision(const engine::Collision& collision) {
    if (Finished() || phase_ == Phase::Parked) return;
    if (!collision.collider || IsPartOf(collision.collider->object(), &object())) return;
    float kmh = glm::length(collision.relativeVelocity) * 3.6f;
    if (!watchdog_.Collision(now(engine()), kmh)) return;
    engine::log::Warning("autopilot: collision {} with '{}' at {:.0f} km/h", watchdog_.Collisions(),
                         collision.collider->object().Name(), kmh);
    if (watchdog_.TooManyCollisions())
        giveUp(fmt::format("{} collisions, the last with '{}' at {}", watchdog_.Collisions(),
                           collision.collider->object().Name(), whereNow()));
}

void Autopilot::OnPhysicsStep() {
    VehicleController* v = vehicle();
    if (!v) {
        if (!Finished()) giveUp("the truck has no vehicle controller");
        return;
    }
    float dt = float(engine().clock().FixedDeltaTime());
    glm::vec3 p = object().Position();
    if (lastPosition_) {
        float step = glm::distance(p, *lastPosition_);
        // With a step of 0.02 s, 5 m would mean 900 km/h, so a longer step is taken as a
        // relocation and left out of the distance.
        if (step < 5.0f) odometer_ += step; // a jump is no driving
    }
    lastPosition_ = p;
    if (++streamTick_ >= kStreamSampleSteps) {
        streamTick_ = 0;
        streams_.Sample(engine(), &object());
    }
    // Runs ahead of the early returns below, so the delivery is also watched while the truck is
    // holding or has given up.
    watchDelivery();
    if (phase_ == Phase::GaveUp) {
        // Brought to a stand, the truck is the player's again.
        if (v->Speed() < 1.0f)
            v->ClearHeldInputs();
        else
            hold(1);
        return;
    }
    if (phase_ == Phase::Delivered) {
        hold(1);
        return;
    }
    if (phase_ == Phase::Holding) {
        hold(1);
        return;
    }
    // Counts working time only, since the phases that end a run have already returned.
    seconds_ += dt;
    reactToPanels();
    // Reacting to a panel can end the run, and the phase code must not replace the full brake with
    // new inputs.
    if (phase_ == Phase::GaveUp) return;
    switch (phase_) {
    case Phase::Starting:
        hold(1);
        if (!readyToDrive()) return;
        // A loose trailer is dealt with before the route, even when a plan is ready. Driving
        // begins only with a plan, which drive dereferences without checking.
        if (trailer_ && !trailer_->IsTrailerAttached) {
            phase_ = Phase::Coupling;
            coupledAt_ = -1;
            stopSeconds_ = 0;
        } else if (plan_) {
            selectDirection(1);
            phase_ = Phase::Driving;
        } else {
            phase_ = Phase::Holding;
            message_ = "nothing to drive: no job in this scene";
        }
        return;
    case Phase::Coupling:
        couple(dt);
        return;
    case Phase::Driving:
        drive(dt);
        return;
    case Phase::Stopping:
        atStop(dt);
        return;
    // Waits on the brake for the delivery to register; past kParkedSeconds the run ends as a
    // failure instead of waiting forever.
    case Phase::Parked:
        hold(1);
        stopSeconds_ += dt;
        if (stopSeconds_ > kParkedSeconds)
            giveUp(fmt::format("parked on the final point {} but no delivery followed",
                               plan_->stops.back().where));
        return;
    default:
        return;
    }
}

// Called on every step in Starting until it returns true. Starting the engine takes several steps,
// so a request returns false, and it is not repeated while the engine is already starting.
// Fastening the seat belt is requested but does not hold up the departure.
bool Autopilot::readyToDrive() {
    VehicleController* v = vehicle();
    if (!v) return false;
    if (!v->EngineRunning() && !v->EngineStarting()) {
        if (v->fuelTank.Empty()) return false; // the fuel panel is dealt with first
        if (!PressCommand(engine(), "EngineStartOrStop")) v->StartEngine();
        return false;
    }
    PlayController* pc = controller();
    if (pc && !pc->IsSeatBeltFastened) PressCommand(engine(), "SeatBelt");
    return v->EngineRunning();
}

// Works out where to stop and how fast to go, passes both to the follower and applies its pedals
// and steering. A toll plaza moves the stopping point: short of the plaza at first, then beyond it
// while creeping. The step that finishes a plaza returns early, and the next step takes up the
// following stop.
void Autopilot::drive(float dt) {
    TruckState truck = truckState();
    const auto& stops = plan_->stops;
    const RouteStop* stop = nextStop_ < stops.size() ? &stops.at(nextStop_) : nullptr;
    float stopAt = PathFollower::kNoStop, cap = PathFollower::kNoStop;
    if (stop) {
        stopAt = stop->at;
        if (stop->kind == StopKind::TollPlaza) {
            // A paidAt_ below 0 means not yet paid; after payment the barrier gets kBarrierSeconds
            // to open.
            bool open = paidAt_ >= 0 && now(engine()) - paidAt_ >= kBarrierSeconds;
            if (open) {
                ++nextStop_;
                paidAt_ = -1;
                creeping_ = false;
                return;
            }
            if (creeping_) {
                stopAt = stop->at + kCreepBeyond;
                cap = kCreepKmh;
                if (follower_.Progress() >= stopAt - 2) { // no booth to pay at: drive on
                    ++nextStop_;
                    creeping_ = false;
                    return;
                }
            } else {
                stopAt = stop->at - kTollStandOff;
            }
        }
    }
    // Looks at the traffic once every kTrafficLookSteps steps; in between, the last result in
    // ahead_ still limits the speed. With 5, the counter is set to 4, four steps only count down
    // and the fifth looks again.
    if (trafficTick_-- <= 0) {
        trafficTick_ = kTrafficLookSteps - 1;
        ahead_ = lookAhead(truck);
        passStanding();
    }
    // Limits combine by taking the lowest, so neither traffic nor a sideways shift can raise the
    // creeping speed.
    cap = std::min(cap, trafficCap(ahead_));
    if (follower_.ShiftTarget() != 0) cap = std::min(cap, kPassKmh);
    DriveCommand c = follower_.Step(truck, dt, stopAt, cap);
    setInputs(c.gas, c.brake, c.steer);
    if (follower_.Offset() > kOffPathGiveUp) {
        giveUp(fmt::format("off the route by {:.0f} m at {}", follower_.Offset(), whereNow()));
        return;
    }
    // Arrival needs both nearness and near standstill: for a stop at 500, progress of 496 or more
    // at under 1 km/h. It is tested before the watchdog, so a truck that has just reached its stop
    // is not reported as stuck.
    if (stop && follower_.Progress() >= stopAt - 4 && truck.speedKmh < 1.0f) {
        phase_ = stop->kind == StopKind::Delivery ? Phase::Parked : Phase::Stopping;
        stopSeconds_ = 0;
        return;
    }
    if (auto stuck = watchdog_.Progress(follower_.Progress(), dt, true))
        giveUp(fmt::format("{} at {}", *stuck, whereNow()));
}

// Keeps the truck braked until the condition for this kind of stop is met, then hands back to
// Driving with the next stop. Runs only with a plan and a valid nextStop_.
void Autopilot::atStop(float dt) {
    const RouteStop& stop = plan_->stops.at(nextStop_);
    hold(1);
    stopSeconds_ += dt;
    bool done = false;
    switch (stop.kind) {
    case StopKind::CheckPoint:
        done = stopSeconds_ >= kInspectionSeconds;
        if (done) ++inspections_;
        break;
    case StopKind::TollPlaza:
        if (paidAt_ >= 0) {
            done = now(engine()) - paidAt_ >= kBarrierSeconds;
        } else if (stopSeconds_ > kTollWaitSeconds && !creeping_) {
            creeping_ = true; // the booth is further on: edge forward until its panel shows
            phase_ = Phase::Driving;
            return;
        }
        break;
    case StopKind::FuelStation: {
        PlayController* pc = controller();
        VehicleController* v = vehicle();
        // Half a unit short counts as full: 399.5 of 400 is enough. The fuel panel must also be
        // closed before leaving, unless kFuelWaitSeconds runs out first.
        bool full = v && v->fuelTank.level >= v->fuelTank.capacity - 0.5f;
        done = (full && !(pc && panelShown(pc->FuelPopUp))) || stopSeconds_ > kFuelWaitSeconds;
        break;
    }
    case StopKind::Delivery:
        phase_ = Phase::Parked;
        return;
    }
    if (done) {
        // The toll state is cleared with the advance, or the next plaza would count as already
        // paid. Restarting the watchdog makes it judge progress afresh from this stop.
        ++nextStop_;
        paidAt_ = -1;
        creeping_ = false;
        watchdog_.Restart(follower_.Progress());
        phase_ = Phase::Driving;
    }
}

} // namespace game::autopilot
