#include "game/autopilot/Autopilot.h"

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

namespace {
using kits::vehicle::VehicleController;

constexpr float kTopUpBelow = 0.5f;        // a passing station fills a tank below this share
constexpr int kTollGold = 25;              // gold a toll costs
constexpr float kCoupleKmh = 3.5f;         // backing onto the trailer
constexpr double kCoupleSeconds = 90;      // the most a coupling may take
constexpr double kSettleSeconds = 1.0;     // standing after the coupling before pulling away
constexpr float kTrailerSpeedShare = 0.9f; // of the road's speeds, with a trailer on
constexpr float kOffPathGiveUp = 35;       // metres off the path: lost
constexpr double kParkedSeconds = 8;       // standing on the final point with no delivery
constexpr double kInspectionSeconds = 2;   // standing at a check point
constexpr double kFuelWaitSeconds = 4;     // for the fuel panel at a station
constexpr double kTollWaitSeconds = 4;     // for the toll panel before edging on
constexpr float kCreepKmh = 6;
constexpr float kCreepBeyond = 12;     // metres past the plaza point edged through at most
constexpr double kPressEvery = 0.5;    // seconds between presses of one button
constexpr int kStreamSampleSteps = 50; // physics steps between looks at the streamed world
constexpr int kTrafficLookSteps = 5;   // physics steps between looks at the traffic ahead
constexpr float kObstacleRange = 70;   // metres ahead looked at for traffic
constexpr float kOwnHalfWidth = 1.4f;
constexpr float kFollowGap = 9;        // metres kept to what is ahead when standing
constexpr float kPassShift = -3.5f;    // the lane to the left, the same way
constexpr float kPassFrom = 50;        // metres: something standing this close ahead is passed
constexpr float kPassAhead = 60;       // metres of the other lane that must be free, ahead …
constexpr float kPassBehind = 25;      // … and behind (the trailer's length and more)
constexpr float kPassBeyond = 30;      // metres past the standing thing before going back
constexpr double kStandingSeconds = 2; // not moving for this long is standing
constexpr float kPassKmh = 30;

engine::Object* findTagged(engine::Object& root, std::string_view tag) {
    if (root.Tag() == tag) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (engine::Object* o = findTagged(root.Child(i), tag)) return o;
    return nullptr;
}

glm::vec2 flatUnit(const glm::vec3& v) {
    glm::vec2 f{v.x, v.z};
    float len = glm::length(f);
    return len > 1e-5f ? f / len : glm::vec2(0, 1);
}

glm::vec3 wheelAt(const kits::vehicle::VehicleWheel& w, const engine::Object& fallback) {
    return w.collider ? w.collider->object().Position() : fallback.Position();
}

double now(const engine::Engine& e) {
    return e.clock().GameTime();
}
} // namespace

Autopilot* Autopilot::Find(const engine::Engine& engine) {
    VehicleController* v = kits::vehicle::ActivePlayerVehicle(engine);
    return v ? v->object().GetComponent<Autopilot>() : nullptr;
}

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
    for (TrailerScript* t : engine().FindComponents<TrailerScript>())
        if (!t->IsTrailerAttached || t->carController.get() == vehicle()) trailer_ = *t;
    lastPosition_ = object().Position();
    plan();
    if (phase_ != Phase::GaveUp) engine::log::Info("autopilot: {}", message_);
}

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
        tuning.wheelbase = std::max(2.0f, glm::distance(front, rear));
    }
    tuning.speedFactor = trailer_ ? kTrailerSpeedShare : 1.0f;
    follower_ = PathFollower(&plan_->path, tuning);
    follower_.Locate(truckState().reference);
    watchdog_.Restart(follower_.Progress());
    nextStop_ = 0;
    while (nextStop_ + 1 < plan_->stops.size() && plan_->stops.at(nextStop_).at < follower_.Progress() - 5)
        ++nextStop_;
    message_ =
        fmt::format("{} to {}: {:.1f} km planned{}", request.from, request.to, plan_->path.Length() / 1000,
                    plan_->fuelStops.empty() ? "" : ", filling up in " + plan_->fuelStops.front());
}

void Autopilot::giveUp(std::string why) {
    phase_ = Phase::GaveUp;
    message_ = std::move(why);
    engine::log::Error("autopilot: gave up: {}", message_);
    hold(1);
}

void Autopilot::OnDisable() {
    if (VehicleController* v = vehicle()) v->ClearHeldInputs();
}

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

TruckState Autopilot::truckState() const {
    TruckState t;
    VehicleController* v = vehicle();
    t.forward = flatUnit(object().Forward());
    t.reference = object().Position();
    if (!v) return t;
    t.reference = 0.5f * (wheelAt(v->RearLeftWheel, object()) + wheelAt(v->RearRightWheel, object()));
    t.speedKmh = v->Speed();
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
        if (step < 5.0f) odometer_ += step; // a jump is no driving
    }
    lastPosition_ = p;
    if (++streamTick_ >= kStreamSampleSteps) {
        streamTick_ = 0;
        streams_.Sample(engine(), &object());
    }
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
    seconds_ += dt;
    reactToPanels();
    if (phase_ == Phase::GaveUp) return;
    switch (phase_) {
    case Phase::Starting:
        hold(1);
        if (!readyToDrive()) return;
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
        if (coupledAt_ < 0) coupledAt_ = now(engine());
        if (now(engine()) - coupledAt_ < kSettleSeconds) return;
        selectDirection(1);
        if (plan_) {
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
    float angle = glm::degrees(std::atan(2 * follower_.Tuning().wheelbase * lateral / (distance * distance)));
    float steer = std::clamp(angle / std::max(t.maxSteerDegrees, 1.0f), -1.0f, 1.0f);
    float target = distance < 4 ? kCoupleKmh * 0.6f : kCoupleKmh;
    float gas = std::clamp(0.25f + 0.12f * (target - t.speedKmh), 0.0f, 0.6f);
    float brake = t.speedKmh > target + 1.5f ? 0.3f : 0.0f;
    setInputs(brake > 0 ? 0 : gas, brake, steer);
}

Autopilot::TrafficAhead Autopilot::lookAhead(const TruckState& truck) const {
    TrafficAhead ahead;
    if (!obstacles_) obstacles_ = engine().FindComponent<kits::traffic::TrafficObstacles>();
    kits::traffic::TrafficObstacles* registry = obstacles_.get();
    if (!registry || !plan_) return ahead;
    const DrivePath& path = plan_->path;
    float here = follower_.Progress();
    float front = glm::distance(Flat(object().Position()), Flat(truck.reference)) + 4.0f;
    float lane = follower_.ShiftTarget(), now = follower_.Shift();
    std::vector<glm::vec3> spheres;
    for (const auto& placed : registry->Places()) {
        const auto* obstacle = placed.obstacle;
        if (IsPartOf(obstacle->object(), &object())) continue;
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
            float gap = at - here - front - obstacle->radius;
            if (at > here + 0.5f && std::fabs(lateral - lane) < reach && gap < ahead.gap) {
                ahead.gap = gap;
                ahead.at = at;
            }
            if (at > here + 0.5f && std::fabs(lateral - now) < reach)
                ahead.gapHere = std::min(ahead.gapHere, gap);
            if (std::fabs(lateral - kPassShift) < reach + 0.2f && at < here + kPassAhead)
                ahead.passLaneClear = false;
            if (std::fabs(lateral) < reach + 0.2f && at < here + kPassAhead) ahead.homeLaneClear = false;
        }
    }
    return ahead;
}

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
    standingAt_ = a.at;
    if (follower_.ShiftTarget() == 0) {
        if (a.gap < kPassFrom && standingFor_ > kStandingSeconds && a.passLaneClear) {
            follower_.ShiftTo(kPassShift);
            passUntil_ = a.at + kPassBeyond;
            engine::log::Info("autopilot: passing something standing in the lane at {}", whereNow());
        }
    } else if (follower_.Progress() > passUntil_ && a.homeLaneClear) {
        follower_.ShiftTo(0);
    }
}

void Autopilot::drive(float dt) {
    TruckState truck = truckState();
    const auto& stops = plan_->stops;
    const RouteStop* stop = nextStop_ < stops.size() ? &stops.at(nextStop_) : nullptr;
    float stopAt = PathFollower::kNoStop, cap = PathFollower::kNoStop;
    if (stop) {
        stopAt = stop->at;
        if (stop->kind == StopKind::TollPlaza) {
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
    if (trafficTick_-- <= 0) {
        trafficTick_ = kTrafficLookSteps - 1;
        ahead_ = lookAhead(truck);
        passStanding();
    }
    cap = std::min(cap, trafficCap(ahead_));
    if (follower_.ShiftTarget() != 0) cap = std::min(cap, kPassKmh);
    DriveCommand c = follower_.Step(truck, dt, stopAt, cap);
    setInputs(c.gas, c.brake, c.steer);
    if (follower_.Offset() > kOffPathGiveUp) {
        giveUp(fmt::format("off the route by {:.0f} m at {}", follower_.Offset(), whereNow()));
        return;
    }
    if (stop && follower_.Progress() >= stopAt - 4 && truck.speedKmh < 1.0f) {
        phase_ = stop->kind == StopKind::Delivery ? Phase::Parked : Phase::Stopping;
        stopSeconds_ = 0;
        return;
    }
    if (auto stuck = watchdog_.Progress(follower_.Progress(), dt, true))
        giveUp(fmt::format("{} at {}", *stuck, whereNow()));
}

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
        bool full = v && v->fuelTank.level >= v->fuelTank.capacity - 0.5f;
        done = (full && !(pc && panelShown(pc->FuelPopUp))) || stopSeconds_ > kFuelWaitSeconds;
        break;
    }
    case StopKind::Delivery:
        phase_ = Phase::Parked;
        return;
    }
    if (done) {
        ++nextStop_;
        paidAt_ = -1;
        creeping_ = false;
        watchdog_.Restart(follower_.Progress());
        phase_ = Phase::Driving;
    }
}

void Autopilot::reactToPanels() {
    PlayController* pc = controller();
    VehicleController* v = vehicle();
    if (!pc || !v) return;
    double t = now(engine());
    if (t - lastPress_ < kPressEvery) return;
    // The gold is read from the record, so only when a panel asks for it.
    auto gold = [] {
        GameController* game = GameController::Live();
        return game ? game->GetTotalCash() : 0;
    };
    if (panelShown(pc->TollGatePopUp) && paidAt_ < 0) {
        if (int have = gold(); have < kTollGold) {
            giveUp(fmt::format("not enough gold for the toll: {} gold, {} needed", have, kTollGold));
            return;
        }
        if (PressCommand(engine(), "TollGateTaxGold")) {
            lastPress_ = t;
            paidAt_ = t;
            ++tollsPaid_;
            engine::log::Info("autopilot: paid the toll at {}", whereNow());
        }
        return;
    }
    if (panelShown(pc->FuelPopUp)) {
        // A station the route only passes by is no reason to pay for a few litres.
        bool full = v->fuelTank.level >= v->fuelTank.capacity - 0.5f;
        bool wanted = v->fuelTank.Empty() || v->fuelTank.level < kTopUpBelow * v->fuelTank.capacity ||
                      (plan_ && nextStop_ < plan_->stops.size() &&
                       plan_->stops.at(nextStop_).kind == StopKind::FuelStation);
        int have = full || !wanted ? 0 : gold();
        if (!full && wanted && have >= pc->ReFillFuelTankAmount) {
            if (PressCommand(engine(), "RefillFuelTank")) {
                lastPress_ = t;
                ++refuels_;
                engine::log::Info("autopilot: filled the tank at {}", whereNow());
            }
        } else if (v->fuelTank.Empty()) {
            giveUp(fmt::format("the tank is empty and {} gold does not pay the {} a refill costs", have,
                               pc->ReFillFuelTankAmount));
        } else if (PressCommand(engine(), "CloseFuelPopUp")) {
            lastPress_ = t;
        }
        return;
    }
    if (phase_ != Phase::Starting && !v->EngineRunning() && !v->EngineStarting() && !v->fuelTank.Empty()) {
        // The engine stopped (an empty tank, now filled): start it again.
        if (PressCommand(engine(), "EngineStartOrStop")) lastPress_ = t;
        return;
    }
    if (engineRunning() && !pc->IsSeatBeltFastened && PressCommand(engine(), "SeatBelt")) lastPress_ = t;
}

void Autopilot::watchDelivery() {
    PlayController* pc = controller();
    if (!pc || !pc->isgamecompleted) return;
    if (phase_ != Phase::Delivered) {
        phase_ = Phase::Delivered;
        message_ = fmt::format("delivered at {}",
                               plan_ ? plan_->stops.back().where : std::string("the final point"));
        engine::log::Info("autopilot: {}", message_);
    }
    if (!complete_ && panelShown(pc->CompletePanel)) {
        auto text = [](const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); };
        complete_ = CompleteRows{text(pc->GoldRewardedText), text(pc->RecklessDeductionText),
                                 text(pc->OnTimeBonusText), text(pc->TotalJobGoldText)};
    }
}

} // namespace game::autopilot
