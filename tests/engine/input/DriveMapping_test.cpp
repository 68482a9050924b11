// The controller and the wheel as the truck feels them: dead zones, pedals calibrated from where they
// rest, the triggers, and the accelerometer's tilt.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/DriveMapping.h"
#include "engine/input/Input.h"

using engine::GamepadAxis;
using engine::WheelAxis;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// NaN fails every ordered comparison, so a plain clamp or threshold test may let it through; the
// functions tested here must turn it into zero.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Shared by the dead zone and pedal tests: `other` is the zone's size in the first and the pedal's
// rest position in the second.
struct ValueCase {
    const char* name;
    float in, other, expected;
};

class DeadZoneCases : public ::testing::TestWithParam<ValueCase> {};

TEST_P(DeadZoneCases, SmallTravelIsIgnoredAndTheRestRisesToFull) {
    const ValueCase& c = GetParam();
    EXPECT_NEAR(engine::DeadZone(c.in, c.other), c.expected, 1e-5f);
}

// The expected values fit (|in| - zone) / (1 - zone) with the sign put back: 0.6 with a zone of
// 0.2 gives 0.4 / 0.8 = 0.5. An input exactly on the zone's edge still gives 0, so there is no
// jump on leaving it.
INSTANTIATE_TEST_SUITE_P(
    DriveMapping, DeadZoneCases,
    ::testing::Values(ValueCase{"InsideIsZero", 0.14f, 0.15f, 0},
                      ValueCase{"InsideNegativeIsZero", -0.1f, 0.15f, 0},
                      ValueCase{"JustPastIsSmall", 0.2f, 0.2f, 0}, ValueCase{"HalfWayPast", 0.6f, 0.2f, 0.5f},
                      ValueCase{"KeepsTheSign", -0.6f, 0.2f, -0.5f}, ValueCase{"FullIsFull", 1, 0.15f, 1},
                      ValueCase{"NoZone", 0.3f, 0, 0.3f}, ValueCase{"NotANumberIsZero", kNaN, 0.1f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class PedalCases : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PedalCases, TravelIsMeasuredFromRest) {
    const ValueCase& c = GetParam();
    EXPECT_NEAR(engine::PedalTravel(c.in, c.other), c.expected, 1e-5f);
}

// Travel is the distance from rest divided by the longest distance possible from there. Resting at
// 1, a reading of 0 is 1 / 2 = 0.5; resting at 0, either direction counts and 0.4 stays 0.4.
INSTANTIATE_TEST_SUITE_P(
    DriveMapping, PedalCases,
    ::testing::Values(ValueCase{"RestsHighUntouched", 1, 1, 0}, ValueCase{"RestsHighHalfWay", 0, 1, 0.5f},
                      ValueCase{"RestsHighFloored", -1, 1, 1}, ValueCase{"RestsLowUntouched", -1, -1, 0},
                      ValueCase{"RestsLowFloored", 1, -1, 1}, ValueCase{"RestsMidPressedUp", 0.4f, 0, 0.4f},
                      ValueCase{"RestsMidPressedDown", -1, 0, 1},
                      ValueCase{"NotANumberIsUntouched", kNaN, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The two controller references come after `input` because they are bound to objects it owns. Axis
// values are read without running a frame, unlike button edges.
class DriveTest : public ::testing::Test {
protected:
    engine::Engine e;
    engine::Input input{e};
    engine::Controller& pad = input.Gamepad();
    engine::Controller& wheel = input.Wheel();
};

TEST_F(DriveTest, TriggersGiveGasAndBrakeAndTheStickSteersPastItsDeadZone) {
    pad.SetConnected(true);
    pad.SetAxis(GamepadAxis::LeftX, 0.1f); // a worn stick drifting
    pad.SetAxis(GamepadAxis::LeftY, 0.12f);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 0);
    pad.SetAxis(GamepadAxis::RightTrigger, 1);
    pad.SetAxis(GamepadAxis::LeftX, -1);
    EXPECT_FLOAT_EQ(input.Drive().gas, 1);
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 1);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), -1);
    pad.SetAxis(GamepadAxis::RightTrigger, 0);
    // The trigger has a dead zone of its own: (0.525 - 0.05) / 0.95 = 0.5. The brake counts as
    // negative on the vertical axis.
    pad.SetAxis(GamepadAxis::LeftTrigger, 0.525f);
    EXPECT_NEAR(input.Drive().brake, 0.5f, 1e-5f);
    EXPECT_NEAR(input.Axis("Vertical"), -0.5f, 1e-5f);
    // Unplugging drops the half-pressed brake at once, with no frame in between.
    pad.SetConnected(false);
    EXPECT_EQ(input.Drive().brake, 0);
    EXPECT_EQ(input.Axis("Horizontal"), 0);
}

// Most wheels report an untouched pedal at one end of its range; read as a plain axis that would be
// full gas at rest.
TEST_F(DriveTest, AWheelsPedalsRestingAtTheTopReadUntouchedUntilPressed) {
    wheel.SetConnected(true);
    // The rest position alone is enough for the pedals to read as untouched; no axis value has
    // been reported yet.
    wheel.SetAxisRest(int(WheelAxis::Throttle), 1);
    wheel.SetAxisRest(int(WheelAxis::Brake), 1);
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 0);
    wheel.SetAxis(WheelAxis::Throttle, -1);
    wheel.SetAxis(WheelAxis::Steering, 0.5f);
    EXPECT_FLOAT_EQ(input.Drive().gas, 1);
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 1);
    // Steering has a small dead zone of 0.02, so half a turn reads 0.48 / 0.98, about 0.49.
    EXPECT_NEAR(input.Axis("Horizontal"), (0.5f - 0.02f) / 0.98f, 1e-5f);
    wheel.SetAxis(WheelAxis::Throttle, 1);
    // A brake at 0 with rest 1 is half pressed; the 0.05 zone then applies to that travel, giving
    // 0.45 / 0.95, about 0.47.
    wheel.SetAxis(WheelAxis::Brake, 0);
    EXPECT_NEAR(input.Axis("Vertical"), -(0.5f - 0.05f) / 0.95f, 1e-5f);
}

TEST_F(DriveTest, LettingGoOfEverythingPutsThePedalsAtRestNotHalfWay) {
    wheel.SetConnected(true);
    wheel.SetAxisRest(int(WheelAxis::Throttle), 1);
    wheel.SetAxis(WheelAxis::Throttle, -1);
    // Releasing must go back to the rest of 1. Resetting the axis to 0 would read as |0 - 1| / 2,
    // a pedal pressed half way.
    input.ReleaseAll(); // focus lost with the pedal down
    e.Frame(kFrame);
    EXPECT_FLOAT_EQ(wheel.Axis(WheelAxis::Throttle), 1);
    EXPECT_FLOAT_EQ(input.Drive().gas, 0);
    wheel.SetConnected(false);
    // The calibrated rest also outlives the disconnect.
    EXPECT_FLOAT_EQ(wheel.Axis(WheelAxis::Throttle), 1);
}

TEST_F(DriveTest, KeysAndDevicesAddUpWithinTheAxisRange) {
    pad.SetConnected(true);
    wheel.SetConnected(true);
    pad.SetAxis(GamepadAxis::LeftX, 1);
    wheel.SetAxis(WheelAxis::Steering, 1);
    input.SetKey(engine::Key::D, true);
    // Stick and wheel each give full lock; their sum is held to 1 here, and again once the D key
    // is added.
    EXPECT_FLOAT_EQ(input.Drive().steer, 1);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1);
    input.SetKey(engine::Key::D, false);
    input.SetKey(engine::Key::A, true);
    pad.SetAxis(GamepadAxis::LeftX, 0);
    wheel.SetAxis(WheelAxis::Steering, 0);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), -1);
}

struct TiltCase {
    const char* name;
    glm::vec3 acceleration;
    float expected;
};

class TiltCases : public ::testing::TestWithParam<TiltCase> {};

// A phone in landscape: the screen's right is the sensor's -Y, and upright gravity reads along +X.
TEST_P(TiltCases, RollingTheDeviceLikeAWheelSteers) {
    const TiltCase& c = GetParam();
    // The second argument is the screen's right in sensor axes, the third the angle in degrees
    // that gives full lock.
    EXPECT_NEAR(engine::TiltSteer(c.acceleration, {0, -1, 0}, 30), c.expected, 1e-4f);
}

constexpr float kG = 9.81f;
// The factors are the cosine and sine of 15 degrees, and 15 / 30 gives 0.5. Gravity toward the
// screen's left steers right. A quarter turn is clamped to 1, and a reading of only 0.2 is too
// weak to give a direction, though its angle alone would mean full lock.
INSTANTIATE_TEST_SUITE_P(
    DriveMapping, TiltCases,
    ::testing::Values(TiltCase{"Upright", {kG, 0, 0}, 0},
                      TiltCase{"FifteenDegreesRight", {kG * 0.9659258f, kG * 0.2588190f, 0}, 0.5f},
                      TiltCase{"FifteenDegreesLeft", {kG * 0.9659258f, -kG * 0.2588190f, 0}, -0.5f},
                      TiltCase{"PastFullLockIsFull", {0, kG, 0}, 1},
                      TiltCase{"LyingFlatIsStraight", {0, 0, kG}, 0},
                      TiltCase{"FreeFallIsStraight", {0, 0.2f, 0}, 0},
                      TiltCase{"NotANumberIsStraight", {kNaN, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
