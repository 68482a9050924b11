/*
 * Converts wheel speed to engine speed through the ratios, and uses that both to choose gears and
 * to build torque curves per gear. A shift runs as a timed change followed by a settling pause,
 * both counted down by the regular update, which therefore has to keep running for a change to
 * finish.
 */
#include "kits/vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>

namespace kits::vehicle {

namespace {
constexpr float kSpeedValueToWheelRpm = 2.9f; // wheel rpm × radius / 2.9 is the curves' speed value
}

void Gearbox::Select(int gear, int direction) {
    gear_ = std::clamp(gear, 0, std::max(GearCount() - 1, 0));
    // Together with clearing the timer this cancels a change in progress, so an old target cannot
    // take over later.
    pendingGear_ = gear_;
    direction_ = direction < 0 ? -1 : 1;
    changing_ = 0.0f;
}

void Gearbox::ShiftTo(int gear) {
    gear = std::clamp(gear, 0, std::max(GearCount() - 1, 0));
    // A request made during a change is dropped, not queued.
    if (gear == gear_ || ChangingGear()) return;
    pendingGear_ = gear;
    changing_ = shiftSeconds;
}

void Gearbox::Update(float wheelRpm, const EngineCharacter& engine, float gas, float dt) {
    settle_ = std::max(settle_ - dt, 0.0f);
    if (ChangingGear()) {
        changing_ -= dt;
        if (changing_ <= 0.0f) {
            changing_ = 0.0f;
            gear_ = pendingGear_;
            // The pause blocks the next automatic shift while the new engine speed takes hold.
            settle_ = kSettleSeconds;
        }
        return;
    }
    if (direction_ < 0 || settle_ > 0.0f) return; // reverse stays in its one gear
    float up = engine.maxRpm * shiftUpShare, down = engine.maxRpm * shiftDownShare;
    // With the defaults the band is 1125 to 2050 rpm. At 2100 rpm in first, second would turn at
    // 2100 × 10 / 14 = 1500, above 1125, so it shifts up.
    float rpm = EngineRpm(wheelRpm, gear_);
    // Each change must land inside the band, so the box never hunts between two gears.
    if (rpm > up && gear_ + 1 < GearCount() && gas > 0.05f && EngineRpm(wheelRpm, gear_ + 1) > down)
        ShiftTo(gear_ + 1);
    else if (rpm < down && gear_ > 0 && EngineRpm(wheelRpm, gear_ - 1) < up * 0.9f)
        ShiftTo(gear_ - 1);
}

float Gearbox::EngineRpm(float wheelRpm, int gear) const {
    if (ratios.empty()) return 0.0f;
    return std::fabs(wheelRpm) * ratios.at(static_cast<std::size_t>(std::clamp(gear, 0, GearCount() - 1))) *
           finalDrive;
}

float Gearbox::EngineTorqueShare(const EngineCharacter& e, float rpm) {
    // With a 2500 rpm maximum, torque fades from 2125 rpm and is down to half at about 2312.
    float fadeFrom = e.maxRpm * 0.85f;
    if (rpm >= e.maxRpm) return 0.0f;
    if (rpm > fadeFrom) return (e.maxRpm - rpm) / (e.maxRpm - fadeFrom);
    if (rpm >= e.peakTorqueRpm) return 1.0f;
    // Below the peak the clutch slips the engine at idle speed or more.
    float t = std::clamp((rpm - e.minRpm) / std::max(e.peakTorqueRpm - e.minRpm, 1.0f), 0.0f, 1.0f);
    // With the defaults 900 rpm is halfway from idle to peak, giving 0.7 + 0.3 × 0.5 = 0.85.
    return e.launchTorqueShare + (1.0f - e.launchTorqueShare) * t;
}

std::vector<TorqueCurve> Gearbox::BuildCurves(const EngineCharacter& engine, float wheelRadius) const {
    std::vector<TorqueCurve> curves;
    if (ratios.empty() || wheelRadius <= 0.0f) return curves;
    float first = ratios.front();
    constexpr int kKeys = 24;
    for (int g = 0; g < GearCount(); ++g) {
        float ratio = ratios.at(static_cast<std::size_t>(g));
        // The speed value at which this gear reaches the engine's maximum.
        float topValue = engine.maxRpm / (ratio * finalDrive) * wheelRadius / kSpeedValueToWheelRpm;
        std::vector<TorqueCurve::Key> keys;
        for (int k = 0; k <= kKeys; ++k) {
            // Keys run 5 % past the top speed so that the curve ends on zero torque.
            float value = topValue * 1.05f * static_cast<float>(k) / kKeys;
            float rpm = EngineRpm(value * kSpeedValueToWheelRpm / wheelRadius, g);
            // Dividing by the first ratio scales the gears against each other: second peaks at 10
            // / 14, about 0.71.
            keys.push_back({value, EngineTorqueShare(engine, rpm) * ratio / first});
        }
        curves.emplace_back(std::move(keys));
    }
    return curves;
}

} // namespace kits::vehicle
