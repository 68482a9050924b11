#pragma once
// The truck's gearbox: gear ratios over a final drive, the current gear, the direction of travel
// (+1 forward, −1 reverse in first gear) and the semi-automatic shifting that picks the gear from the
// engine speed. While a gear change lasts the clutch is open and no torque reaches the wheels.
#include <vector>

#include "kits/vehicle/TorqueCurve.h"

namespace kits::vehicle {

struct EngineCharacter {
    float minRpm = 600;             // idle
    float maxRpm = 2500;            // governed maximum: no torque beyond it
    float peakTorqueRpm = 1200;     // full torque from here to 80 % of the maximum
    float launchTorqueShare = 0.7f; // share of full torque at idle, when pulling away
};

class Gearbox {
public:
    std::vector<float> ratios{14.0f, 10.0f, 7.2f, 5.2f, 3.8f, 2.7f, 1.9f, 1.35f, 1.0f};
    float finalDrive = 3.4f;
    float shiftSeconds = 0.4f;    // game time the clutch stays open for a change
    float shiftUpShare = 0.82f;   // of the maximum engine speed
    float shiftDownShare = 0.45f; // of the maximum engine speed

    int Gear() const { return gear_; }
    int Direction() const { return direction_; }
    bool ChangingGear() const { return changing_ > 0.0f; }
    int GearCount() const { return static_cast<int>(ratios.size()); }

    // Puts the box in `gear` (clamped) facing `direction` at once, as the Drive and Reverse buttons do.
    void Select(int gear, int direction);
    // Starts a change to `gear`; the clutch opens for shiftSeconds.
    void ShiftTo(int gear);
    // Semi-automatic: shifts by the engine speed that `wheelRpm` (the road speed as wheel turns, not
    // a spinning tyre) gives in each gear, and waits a moment after each change. Reverse has one gear.
    void Update(float wheelRpm, const EngineCharacter& engine, float gas, float dt);

    // Engine speed for a wheel speed (rpm) in `gear`.
    float EngineRpm(float wheelRpm, int gear) const;
    // One curve per gear over the wheel speed value (wheel rpm × radius / 2.9), normalised so that
    // first gear at full torque gives 1.
    std::vector<TorqueCurve> BuildCurves(const EngineCharacter& engine, float wheelRadius) const;
    // Share of full torque the engine gives at `rpm`.
    static float EngineTorqueShare(const EngineCharacter& engine, float rpm);

private:
    int gear_ = 0;
    int direction_ = 1;
    static constexpr float kSettleSeconds = 1.0f;
    float changing_ = 0.0f;
    float settle_ = 0.0f;
    int pendingGear_ = 0;
};

} // namespace kits::vehicle
