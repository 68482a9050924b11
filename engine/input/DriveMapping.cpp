/*
 * Merges a gamepad and a wheel into one set of steering, gas and brake, and separately turns an
 * accelerometer reading into steering. Readings pass through DeadZone, pedals through PedalTravel
 * before it. Steering from both devices adds up, while gas and brake take the strongest source.
 */
#include "engine/input/DriveMapping.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

float DeadZone(float value, float zone) {
    if (!std::isfinite(value)) return 0;
    // The cap of 0.99 keeps the divisor below from reaching zero.
    zone = std::clamp(zone, 0.0f, 0.99f);
    float size = std::fabs(value);
    if (size <= zone) return 0;
    // With a zone of 0.15, a size of 0.575 gives 0.425 / 0.85 = 0.5.
    float scaled = std::min((size - zone) / (1.0f - zone), 1.0f);
    return std::copysign(scaled, value);
}

float PedalTravel(float raw, float rest) {
    if (!std::isfinite(raw) || !std::isfinite(rest)) return 0;
    rest = std::clamp(rest, -1.0f, 1.0f);
    raw = std::clamp(raw, -1.0f, 1.0f);
    // The far end is the opposite stop; a pedal resting mid-range may travel either way.
    float range = rest == 0 ? 1.0f : 1.0f + std::fabs(rest);
    // A pedal resting at +1 and read at 0 has gone 1 of 2, so 0.5.
    return std::clamp(std::fabs(raw - rest) / range, 0.0f, 1.0f);
}

DriveAxes MapDrive(const Controller& gamepad, const Controller& wheel, const DeadZones& zones) {
    DriveAxes out;
    if (gamepad.Connected()) {
        out.steer += DeadZone(gamepad.Axis(GamepadAxis::LeftX), zones.stick);
        float forward = DeadZone(gamepad.Axis(GamepadAxis::LeftY), zones.stick);
        out.gas =
            std::max({out.gas, forward, DeadZone(gamepad.Axis(GamepadAxis::RightTrigger), zones.trigger)});
        // With the stick pushed up, -forward is negative and loses to the 0 that brake starts
        // from.
        out.brake =
            std::max({out.brake, -forward, DeadZone(gamepad.Axis(GamepadAxis::LeftTrigger), zones.trigger)});
    }
    if (wheel.Connected()) {
        out.steer += DeadZone(wheel.Axis(WheelAxis::Steering), zones.wheel);
        auto pedal = [&](WheelAxis a) {
            return DeadZone(PedalTravel(wheel.Axis(a), wheel.AxisRest(int(a))), zones.pedal);
        };
        out.gas = std::max(out.gas, pedal(WheelAxis::Throttle));
        out.brake = std::max(out.brake, pedal(WheelAxis::Brake));
    }
    out.steer = std::clamp(out.steer, -1.0f, 1.0f);
    out.gas = std::clamp(out.gas, 0.0f, 1.0f);
    out.brake = std::clamp(out.brake, 0.0f, 1.0f);
    return out;
}

float TiltSteer(glm::vec3 acceleration, glm::vec3 right, float fullDegrees) {
    float g = glm::length(acceleration);
    float r = glm::length(right);
    // Written as a negated comparison so that a NaN fullDegrees also gives 0.
    if (!std::isfinite(g) || g < 1.0f || r <= 0 || !(fullDegrees > 0)) return 0;
    // Rolled right, the screen's right dips and the upward reaction leans away from it.
    float sine = std::clamp(-glm::dot(acceleration, right) / (g * r), -1.0f, 1.0f);
    float degrees = std::asin(sine) * 57.2957795f;
    // At the default 30 degrees for full lock, a roll of 15 gives 0.5.
    return std::clamp(degrees / fullDegrees, -1.0f, 1.0f);
}

} // namespace engine
