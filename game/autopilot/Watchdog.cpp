/*
 * Judges impacts by speed and spacing, and headway by the distance gained from a mark.
 */
#include "game/autopilot/Watchdog.h"

#include <fmt/format.h>

namespace game::autopilot {

bool Watchdog::Collision(double now, float kmh) {
    // The spacing runs from the last counted hit: contacts at 0, 0.6 and 1.2 s make two.
    if (kmh < kCollisionKmh || now - lastHit_ < kHitSeconds) return false;
    lastHit_ = now;
    ++collisions_;
    return true;
}

std::optional<std::string> Watchdog::Progress(float along, double dt, bool meansToMove) {
    if (along - mark_ >= kStuckProgress || !meansToMove) {
        // The mark stays put until 2 m are gained, so slow creeping adds up to headway.
        if (along - mark_ >= kStuckProgress) mark_ = along;
        still_ = 0;
        return std::nullopt;
    }
    still_ += dt;
    if (still_ > kStuckSeconds) return fmt::format("stuck: no progress for {:.0f} s", kStuckSeconds);
    return std::nullopt;
}

void Watchdog::Restart(float along) {
    mark_ = along;
    still_ = 0;
}

} // namespace game::autopilot
