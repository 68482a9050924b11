#pragma once
// The route-following driver. Sits on the player's truck and drives the job as a player would: it
// starts the engine, fastens the seat belt, backs the hitch under the trailer, follows the planned
// path on the pedals and the steering, stops at check points, pays tolls with gold, fills up at fuel
// stations and parks in the delivery point. It only sets the vehicle's inputs and presses the driving
// screen's buttons — it never moves the truck or its bodies itself. It keeps an odometer and gives up,
// saying why, after repeated collisions or when it makes no progress.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/autopilot/PathFollower.h"
#include "game/autopilot/RoutePlan.h"
#include "game/autopilot/StreamWatch.h"
#include "game/autopilot/Watchdog.h"

namespace kits::vehicle {
class VehicleController;
}
namespace kits::traffic {
class TrafficObstacles;
}

namespace game {
class PlayController;
class TrailerScript;
} // namespace game

namespace game::autopilot {

enum class Phase {
    Starting,  // engine and seat belt
    Coupling,  // backing onto the trailer
    Driving,   // on the path
    Stopping,  // standing at a stop (check point, toll, fuel)
    Parked,    // at the final point, waiting for the delivery
    Delivered, // the job is done
    Holding,   // nothing (more) to drive: coupled with no job, or switched off
    GaveUp,
};

const char* PhaseName(Phase phase);

// What the complete panel showed at delivery.
struct CompleteRows {
    std::string reward, deduction, bonus, total;
};

class Autopilot : public engine::Component {
public:
    static constexpr float kTollStandOff = 6;      // metres short of the plaza where the truck waits
    static constexpr double kBarrierSeconds = 2.5; // after paying, the barrier lifts

    // Puts an autopilot on the scene's player truck (or returns the one already there) and starts it.
    static Autopilot& TakeOver(engine::Engine& engine);
    // Stops the autopilot of the scene's player truck, letting go of the pedals; false when none drives.
    static bool HandBack(engine::Engine& engine);
    static Autopilot* Find(const engine::Engine& engine);

    Phase CurrentPhase() const { return phase_; }
    const std::string& Message() const { return message_; }
    float Odometer() const { return odometer_; } // metres driven while the autopilot had the truck
    double DrivingSeconds() const { return seconds_; }
    int Collisions() const { return watchdog_.Collisions(); }
    const RoutePlan* Plan() const { return plan_ ? &*plan_ : nullptr; }
    float Progress() const { return follower_.Progress(); }
    const StreamCounts& Streams() const { return streams_.Counts(); }
    const std::optional<CompleteRows>& Complete() const { return complete_; }
    int TollsPaid() const { return tollsPaid_; }
    int Refuels() const { return refuels_; }
    int Inspections() const { return inspections_; }
    bool Finished() const {
        return phase_ == Phase::Delivered || phase_ == Phase::GaveUp || phase_ == Phase::Holding;
    }

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnCollision(const engine::Collision& collision) override;

private:
    kits::vehicle::VehicleController* vehicle() const;
    PlayController* controller() const;
    void plan();
    void giveUp(std::string why);
    void hold(float brake);
    void setInputs(float gas, float brake, float steer);
    bool readyToDrive();
    void couple(float dt);
    void drive(float dt);
    void atStop(float dt);
    void reactToPanels();
    void watchDelivery();
    bool engineRunning() const;
    void selectDirection(int direction);
    TruckState truckState() const;
    // The traffic around the path: the nearest thing in the lane driven, and whether the lane to
    // pass in (and the one to come back to) is free.
    struct TrafficAhead {
        float gap = PathFollower::kNoStop;     // free metres ahead of the truck's front
        float at = PathFollower::kNoStop;      // where it is along the path
        float gapHere = PathFollower::kNoStop; // the same in the lane the truck is still in
        bool passLaneClear = true, homeLaneClear = true;
    };
    TrafficAhead lookAhead(const TruckState& truck) const;
    float trafficCap(const TrafficAhead& ahead) const;
    void passStanding();
    bool panelShown(const engine::Ref<engine::Object>& panel) const;
    std::string whereNow() const;

    Phase phase_ = Phase::Starting;
    std::string message_;
    std::optional<RoutePlan> plan_;
    PathFollower follower_;
    std::size_t nextStop_ = 0;
    double stopSeconds_ = 0; // time standing at the current stop
    double paidAt_ = -1;     // game time the toll was paid, −1 before
    bool creeping_ = false;  // edging forward to find the toll booth
    float odometer_ = 0;
    double seconds_ = 0;
    int tollsPaid_ = 0, refuels_ = 0, inspections_ = 0;
    std::optional<glm::vec3> lastPosition_;
    double coupledAt_ = -1;
    double lastPress_ = -1e9; // game time of the last button press
    int streamTick_ = 0;
    StreamWatch streams_;
    Watchdog watchdog_;
    std::optional<CompleteRows> complete_;
    engine::Ref<TrailerScript> trailer_;
    mutable engine::Ref<PlayController> controller_;
    mutable engine::Ref<kits::traffic::TrafficObstacles> obstacles_;
    int trafficTick_ = 0;
    TrafficAhead ahead_;
    float standingAt_ = PathFollower::kNoStop;
    double standingFor_ = 0;
    float passUntil_ = 0;
};

} // namespace game::autopilot
