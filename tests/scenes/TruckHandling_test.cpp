// The handling of every truck against the targets of its content entry, alone and with a loaded
// trailer, on the test track.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/world/GameContent.h"
#include "scenes/testtrack/TestTrackScene.h"
#include "tests/scenes/TestTrackFixture.h"

namespace {

using scenes::testtrack::kGradeLaneX;
using scenes::testtrack::kGradeStartZ;

// Times are in seconds, distances in metres, speeds in km/h and angles in degrees. The zeros
// matter for the lane change, which raises its two fields with max.
struct Measured {
    double zeroTo60 = 0, brakeFrom60 = 0, turningCircle = 0, restJitter = 0;
    double zeroTo60Loaded = 0, brakeFrom60Loaded = 0, gradeSpeedLoaded = 0;
    double laneChangeRoll = 0, laneChangeYaw = 0;
};

// A truck that never gets to 60 km/h yields about the limit, which then counts as its time. The
// throttle is still down on return.
double zeroTo60(test::TestTrack& t, double limit) {
    t.Hold(1, 0);
    return t.RunUntil([&] { return t.Speed() >= 60; }, limit);
}

double brakeFrom60(test::TestTrack& t) {
    // Launch sets the speed outright, so the result does not depend on how the truck was moving
    // before. It also steps one frame with the pedals released, and the distance is measured from
    // after that frame.
    t.Launch(60);
    glm::vec3 from = t.Position();
    t.Hold(0, 1);
    t.RunUntil([&] { return t.Speed() < 0.5f; }, 20);
    return glm::length(t.Position() - from);
}

double restJitter(test::TestTrack& t) {
    t.Hold(0, 1); // parked on the brake
    t.Run(2);
    // After 2 s of settling, the corners of a box grow around each position of the next 100
    // frames, and its diagonal is the result. Wandering 0.3 mm in x and 0.4 mm in z gives 0.5 mm,
    // within the 1 mm allowed.
    glm::vec3 lo = t.Position(), hi = lo;
    for (int i = 0; i < 100; ++i) {
        t.Run(test::TestTrack::kFrame);
        lo = glm::min(lo, t.Position());
        hi = glm::max(hi, t.Position());
    }
    return glm::length(hi - lo);
}

// Diameter of the circle the outer front wheel runs at full lock and walking pace.
double turningCircle(test::TestTrack& t) {
    t.Hold(0.25f, 0, 1);
    t.RunUntil([&] { return t.Speed() > 8; }, 10);
    t.Hold(0.0f, 0, 1);
    engine::Object& wheel = t.vehicle->FrontLeftWheel.collider->object();
    glm::vec3 start = wheel.Position();
    double widest = 0;
    // On a circle the point farthest from the start lies straight across, so the greatest distance
    // seen is the diameter: a wheel on a 6 m radius gets 12 m away after half a lap. Between 6 and
    // 9 km/h the last pedal setting stays, which keeps the truck near walking pace.
    for (int i = 0; i < 50 * 14; ++i) {
        t.Run(test::TestTrack::kFrame);
        if (t.Speed() < 6) t.Hold(0.3f, 0, 1);
        if (t.Speed() > 9) t.Hold(0, 0, 1);
        glm::vec3 d = wheel.Position() - start;
        widest = std::max(widest, double(std::hypot(d.x, d.z)));
    }
    return widest;
}

double gradeSpeed(test::TestTrack& t) {
    t.Hold(1, 0);
    t.Run(25);
    // The speed at the end of 25 s of full throttle, not an average over the climb.
    return t.Speed();
}

// Largest roll of the trailer and largest yaw between trailer and truck through a lane change.
void laneChange(test::TestTrack& t, Measured& m) {
    t.Launch(50);
    t.Hold(0.6f, 0, 0);
    // Steer times seconds adds up to nothing (0.144 - 0.192 + 0.048), so the truck swings out and
    // comes back to about its first heading. The last 2 s run straight to catch any swaying that
    // follows.
    const struct {
        double seconds;
        float steer;
    } steps[] = {{1.0, 0}, {1.2, 0.12f}, {1.6, -0.12f}, {0.8, 0.06f}, {2.0, 0}};
    for (const auto& s : steps) {
        t.Hold(0.6f, 0, s.steer);
        for (int i = 0; i < int(s.seconds * 50); ++i) {
            t.Run(test::TestTrack::kFrame);
            engine::Object& trailer = t.trailer->object();
            float roll = glm::degrees(std::asin(std::clamp(trailer.Right().y, -1.0f, 1.0f)));
            glm::vec3 tf = trailer.Forward(), vf = t.vehicle->object().Forward();
            // The angle between the two headings seen from above. Unlike the roll it has no sign,
            // as acos gives 0 to 180 degrees.
            float yaw = glm::degrees(std::acos(std::clamp(tf.x * vf.x + tf.z * vf.z, -1.0f, 1.0f)));
            m.laneChangeRoll = std::max(m.laneChangeRoll, double(std::fabs(roll)));
            m.laneChangeYaw = std::max(m.laneChangeYaw, double(yaw));
        }
    }
}

Measured measureAlone(int number) {
    Measured m;
    {
        test::TestTrack t;
        t.UseTruck(number);
        // Jitter comes first because it needs a standing truck, and it leaves the truck at rest
        // for the acceleration run. The inner block ends this track before the turning circle gets
        // a fresh one.
        m.restJitter = restJitter(t);
        m.zeroTo60 = zeroTo60(t, 60);
        m.brakeFrom60 = brakeFrom60(t);
    }
    test::TestTrack t;
    t.UseTruck(number, {-60, 1, 0});
    m.turningCircle = turningCircle(t);
    return m;
}

// Adds to the figures measureAlone returned and leaves its fields untouched.
void measureLoaded(int number, Measured& m) {
    {
        test::TestTrack t;
        t.UseTruck(number);
        t.CoupleTrailer();
        m.zeroTo60Loaded = zeroTo60(t, 120);
        m.brakeFrom60Loaded = brakeFrom60(t);
        laneChange(t, m);
    }
    test::TestTrack t;
    // Starts 40 m before the grade, so the truck already has some speed when the climb begins.
    t.UseTruck(number, {kGradeLaneX, 1, kGradeStartZ - 40});
    t.CoupleTrailer();
    m.gradeSpeedLoaded = gradeSpeed(t);
}

class TruckHandling : public ::testing::TestWithParam<int> {};

TEST_P(TruckHandling, MeetsItsTargetsAloneAndLoaded) {
    int number = GetParam();
    // Building a track loads the game content as a side effect. This has to happen before the next
    // line takes a reference into that content.
    if (!game::HasGameContent()) test::TestTrack probe;
    const auto& data = game::GameContent().trucks.at(std::size_t(number - 1));
    const auto& target = data.handling.targets;
    Measured m = measureAlone(number);
    measureLoaded(number, m);
    // Printed before the checks, so the figures are there to read even when a target is missed.
    std::cout << fmt::format(
        "{:2} {:18} 0-60 {:5.1f} s / {:5.1f} s loaded; brake 60-0 {:5.1f} m / {:5.1f} m loaded; "
        "6% grade {:5.1f} km/h; circle {:5.1f} m; jitter {:.4f} m; lane change roll {:.1f} "
        "yaw {:.1f}\n",
        number, data.name, m.zeroTo60, m.zeroTo60Loaded, m.brakeFrom60, m.brakeFrom60Loaded,
        m.gradeSpeedLoaded, m.turningCircle, m.restJitter, m.laneChangeRoll, m.laneChangeYaw);
    EXPECT_LE(m.zeroTo60, target.zeroTo60Max);
    EXPECT_LE(m.zeroTo60Loaded, target.zeroTo60LoadedMax);
    EXPECT_LE(m.brakeFrom60, target.brakeFrom60Max);
    EXPECT_LE(m.brakeFrom60Loaded, target.brakeFrom60LoadedMax);
    EXPECT_GE(m.gradeSpeedLoaded, target.gradeSpeedLoadedMin);
    EXPECT_LE(m.turningCircle, target.turningCircleMax);
    EXPECT_LT(m.restJitter, 0.001);
    // Upright and in line: the trailer leans a few degrees at most and follows the truck closely.
    EXPECT_LT(m.laneChangeRoll, 6.0);
    EXPECT_LT(m.laneChangeYaw, 12.0);
}

// Range leaves out its end, so this runs trucks 1 to 15; a sixteenth would need 17 here.
INSTANTIATE_TEST_SUITE_P(EveryTruck, TruckHandling, ::testing::Range(1, 16));

} // namespace
