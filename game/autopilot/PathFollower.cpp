/*
 * Turns the truck's state into pedal and steering values, one control step at a time. Step first
 * moves `progress_` along the path, then the lane shift, and what follows builds on them:
 * AllowedKmh derives a speed from the path ahead, pedals closes the gap to it and steering aims at
 * a point ahead. Because Step searches for progress only near its last value, Locate has to be
 * called first when the truck starts elsewhere on the path.
 */
#include "game/autopilot/PathFollower.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/autopilot/GroundPath.h"

namespace game::autopilot {

namespace {
constexpr float kStandKmh = 1.5f;   // slower than this counts as standing
constexpr float kStopMargin = 0.6f; // metres short of a stop point where the truck should stand
constexpr float kGasGain = 0.09f;   // pedal per km/h too slow
constexpr float kBrakeGain = 0.2f;  // pedal per km/h too fast
constexpr float kIntegralGain = 0.03f;
constexpr float kMaxIntegral = 0.5f;
} // namespace

void PathFollower::Locate(const glm::vec3& position) {
    if (!path_) return;
    progress_ = path_->Project(position, 0, path_->Length());
}

float PathFollower::AllowedKmh(float stopAt, float speedKmh) const {
    if (!path_ || path_->Empty()) return 0;
    // The speed from which `kmh` can still be met after `metres`, from v² + 2·a·s: for 36 km/h, 50
    // m and 1.4 m/s² it is √240 ≈ 15.5 m/s, or 56 km/h.
    auto reachable = [](float kmh, float metres, float decel) {
        float v = kmh / 3.6f;
        return std::sqrt(v * v + 2 * decel * std::max(metres, 0.0f)) * 3.6f;
    };
    float from = progress_ + speedKmh / 3.6f * tuning_.previewSeconds;
    // The stretch the truck is on holds as well as what lies ahead.
    float allowed = std::min(path_->SpeedAt(progress_), path_->SpeedAt(from)) * tuning_.speedFactor;
    const auto& points = path_->Points();
    // Far enough ahead that anything beyond can still be met at the planned deceleration.
    float horizon = std::pow(allowed / 3.6f, 2) / (2 * tuning_.decel) + 30;
    auto it = std::upper_bound(points.begin(), points.end(), from, [&](float s, const PathPoint& p) {
        return s < path_->DistanceOf(std::size_t(&p - points.data()));
    });
    for (; it != points.end(); ++it) {
        float ahead = path_->DistanceOf(std::size_t(it - points.begin())) - from;
        if (ahead > horizon) break;
        allowed = std::min(allowed, reachable(it->speedKmh * tuning_.speedFactor, ahead, tuning_.decel));
    }
    // Measured from the truck's own place, without the preview used above, so the preview does not
    // shorten the way left to the stop.
    if (stopAt < kNoStop) {
        float left = stopAt - progress_ - kStopMargin;
        allowed = left <= 0 ? 0.0f : std::min(allowed, reachable(0, left, tuning_.stopDecel));
    }
    return allowed;
}

glm::vec3 PathFollower::placeAt(float distance, float shift) const {
    glm::vec3 p = path_->PositionAt(distance);
    if (shift == 0) return p;
    glm::vec2 side = RightOf(path_->DirectionAt(distance)) * shift;
    return p + glm::vec3(side.x, 0, side.y);
}

float PathFollower::steering(const TruckState& truck) const {
    float lookahead = std::clamp(tuning_.minLookahead + tuning_.lookaheadPerMps * truck.speedKmh / 3.6f,
                                 tuning_.minLookahead, tuning_.maxLookahead);
    // Aiming at the shifted lane a look-ahead away, the truck crosses over within that distance.
    glm::vec3 target = placeAt(progress_ + lookahead, shiftTarget_);
    if (progress_ + lookahead > path_->Length()) {
        // Past the end, aim along the last direction so the truck runs straight into its stop.
        float over = progress_ + lookahead - path_->Length();
        glm::vec2 d = path_->DirectionAt(path_->Length());
        target += glm::vec3(d.x, 0, d.y) * over;
    }
    glm::vec2 to = Flat(target) - Flat(truck.reference);
    float distance = glm::length(to);
    if (distance < 1e-3f) return 0;
    float lateral = glm::dot(to, RightOf(truck.forward));
    // Curvature of the circle through the reference point and the target that touches the truck's
    // heading. A target 10 m off and 2 m to the right gives 0.04, which with a 4 m wheelbase is
    // about 9° of steering.
    float curvature = 2 * lateral / (distance * distance);
    float angle = glm::degrees(std::atan(curvature * tuning_.wheelbase));
    return std::clamp(angle / std::max(truck.maxSteerDegrees, 1.0f), -1.0f, 1.0f);
}

DriveCommand PathFollower::pedals(float speedKmh, float targetKmh, float dt) {
    DriveCommand c;
    c.targetKmh = targetKmh;
    float error = targetKmh - speedKmh;
    if (targetKmh <= 0.01f) {
        // Dropped so that gas built up before the stop does not return when the truck pulls away.
        integral_ = 0;
        c.brake = speedKmh < kStandKmh ? 1.0f : std::clamp(0.3f + kBrakeGain * speedKmh, 0.0f, 1.0f);
        return c;
    }
    if (error >= -1.0f) {
        integral_ = std::clamp(integral_ + kIntegralGain * error * dt, 0.0f, kMaxIntegral);
        c.gas = std::clamp(kGasGain * error + integral_, 0.0f, 1.0f);
    } else {
        integral_ = std::max(0.0f, integral_ - dt);
        // Between 1 and 1.5 km/h too fast neither pedal is pressed, which keeps gas and brake from
        // alternating; at 3 km/h too fast the brake is 0.2 · 2 = 0.4.
        if (error < -1.5f) c.brake = std::clamp(kBrakeGain * (-error - 1.0f), 0.05f, 1.0f);
    }
    return c;
}

DriveCommand PathFollower::Step(const TruckState& truck, float dt, float stopAt, float capKmh) {
    if (!path_ || path_->Empty()) return pedals(truck.speedKmh, 0, dt);
    // The short window keeps the place from jumping to another stretch that passes close by, and
    // the 2 m behind allow for rolling back a little.
    progress_ = path_->Project(truck.reference, progress_ - 2, progress_ + tuning_.catchUp);
    // Speed counts as at least 0.5 m/s here, so the shift goes on even while the truck stands.
    float move = kShiftPerMetre * std::max(truck.speedKmh / 3.6f, 0.5f) * dt;
    shift_ += std::clamp(shiftTarget_ - shift_, -move, move);
    offset_ = glm::distance(Flat(truck.reference), Flat(placeAt(progress_, shift_)));
    float target = std::min({AllowedKmh(stopAt, truck.speedKmh), capKmh, truck.topKmh - 2});
    if (offset_ > tuning_.offPathMetres) target = std::min(target, tuning_.offPathSlowKmh);
    DriveCommand c = pedals(truck.speedKmh, std::max(target, 0.0f), dt);
    c.steer = steering(truck);
    return c;
}

} // namespace game::autopilot
