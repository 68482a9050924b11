#pragma once
// When the autopilot gives up: after too many collisions (several contacts within a second are one
// hit), or when the truck makes no headway along its route for too long while it means to move.
#include <optional>
#include <string>

namespace game::autopilot {

class Watchdog {
public:
    static constexpr int kMaxCollisions = 5;
    static constexpr float kCollisionKmh = 8;  // slower impacts are bumps, not collisions
    static constexpr double kHitSeconds = 1.0; // contacts this close together are one hit
    static constexpr double kStuckSeconds = 45;
    static constexpr float kStuckProgress = 2; // metres along the route that count as headway

    // An impact at `kmh` at game time `now`; true when it counts as a collision.
    bool Collision(double now, float kmh);
    int Collisions() const { return collisions_; }
    bool TooManyCollisions() const { return collisions_ >= kMaxCollisions; }

    // The truck's place along its route after `dt` seconds; `meansToMove` is false while it stands
    // on purpose (a stop, a panel). Returns the reason when it counts as stuck.
    std::optional<std::string> Progress(float along, double dt, bool meansToMove);
    // Starts the headway count afresh from `along` (after a deliberate stop or a new start).
    void Restart(float along);

private:
    int collisions_ = 0;
    double lastHit_ = -1e9;
    float mark_ = 0;
    double still_ = 0;
};

} // namespace game::autopilot
