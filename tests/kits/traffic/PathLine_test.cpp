/*
 * Checks the geometry that traffic drives on: a polyline of waypoints addressed by distance,
 * either open or closed into a loop. Two small shapes, an L and a square, give round numbers that
 * can be worked out by hand. On top of the line come the speed cap before slow points, the search
 * for things in the corridor ahead, the pose of a car on the lane and the spacing of cars along
 * it. Open lines clamp at their ends while loops wrap, and most cases probe that difference.
 */
#include "kits/traffic/PathLine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "kits/traffic/LanePose.h"
#include "kits/traffic/SpacedDistances.h"

namespace {

using kits::traffic::PathLine;
using kits::traffic::Waypoint;

// An L: 100 m along +Z at 50 km/h, then 50 m along +X slowing to 30 km/h.
PathLine ell() {
    // Each waypoint holds a position, a speed in km/h and a lane width, so the lane also widens
    // from 3 to 5 m on the second leg.
    return PathLine({{{0, 0, 0}, 50, 3}, {{0, 0, 100}, 50, 3}, {{50, 0, 100}, 30, 5}}, false);
}
// A 40 m square, round the loop.
PathLine square() {
    return PathLine({{{0, 0, 0}, 20, 3}, {{0, 0, 40}, 20, 3}, {{40, 0, 40}, 20, 3}, {{40, 0, 0}, 20, 3}},
                    true);
}

TEST(PathLine, SamplesPositionHeadingSpeedAndWidthAlongTheLine) {
    // Speed and width are interpolated: 125 m is half way down the second leg, giving 40 km/h and
    // 4 m. A corner belongs to the leg that begins there. On the 160 m square, 220 wraps to 60 and
    // -10 to 150.
    struct Case {
        const char* what;
        bool loop;
        float distance;
        glm::vec3 position, heading;
        float kmh, width;
    } cases[] = {
        {"start", false, 0, {0, 0, 0}, {0, 0, 1}, 50, 3},
        {"first leg", false, 40, {0, 0, 40}, {0, 0, 1}, 50, 3},
        {"on the corner", false, 100, {0, 0, 100}, {1, 0, 0}, 50, 3},
        {"half way down the second leg", false, 125, {25, 0, 100}, {1, 0, 0}, 40, 4},
        {"past the end clamps", false, 500, {50, 0, 100}, {1, 0, 0}, 30, 5},
        {"before the start clamps", false, -5, {0, 0, 0}, {0, 0, 1}, 50, 3},
        {"loop: closing leg", true, 130, {30, 0, 0}, {-1, 0, 0}, 20, 3},
        {"loop: one lap on", true, 160 + 60, {20, 0, 40}, {1, 0, 0}, 20, 3},
        {"loop: backwards wraps", true, -10, {10, 0, 0}, {-1, 0, 0}, 20, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PathLine line = c.loop ? square() : ell();
        auto s = line.Sample(c.distance);
        EXPECT_NEAR(glm::distance(s.position, c.position), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(s.heading, c.heading), 0.0f, 1e-4f);
        EXPECT_NEAR(s.speedKmh, c.kmh, 1e-3f);
        EXPECT_NEAR(s.laneWidth, c.width, 1e-3f);
    }
    EXPECT_FLOAT_EQ(ell().Length(), 150.0f);
    EXPECT_FLOAT_EQ(square().Length(), 160.0f);
}

TEST(PathLine, DropsRepeatedPointsAndRejectsWhatCannotBeALine) {
    PathLine repeated({{{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 10}}, {{0, 0, 10}}, {{0, 0, 0}}}, true);
    // Only z 0 and z 10 remain, and the loop runs there and back, 20 m.
    EXPECT_EQ(repeated.Points().size(), 2u); // the closing repeat of the first point too
    EXPECT_FLOAT_EQ(repeated.Length(), 20.0f);

    float nan = std::nanf("");
    // In order: no point, one point, two equal points, a coordinate that is not a number, a
    // negative speed and a negative width.
    std::vector<std::vector<Waypoint>> bad = {
        {},
        {{{1, 2, 3}}},
        {{{1, 2, 3}}, {{1, 2, 3}}},
        {{{0, 0, 0}}, {{0, nan, 5}}},
        {{{0, 0, 0}, -10}, {{0, 0, 5}}},
        {{{0, 0, 0}, 50, -1}, {{0, 0, 5}}},
    };
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_THROW(PathLine(bad[i], false), std::invalid_argument) << "case " << i;
}

TEST(PathLine, CapsTheSpeedSoASlowerWaypointAheadCanBeReached) {
    PathLine line = ell(); // 30 km/h at 150 m
    float slow = 30 / 3.6f;
    // The next waypoint is 100 m away and the search reaches 40, so there is no cap, expressed as
    // infinity.
    EXPECT_TRUE(std::isinf(line.SpeedCap(0, 40, 4))); // no waypoint within range
    // Braking at 4 m/s² over 40 m down to 8.33 m/s allows sqrt(69.4 + 320), about 19.7 m/s.
    EXPECT_NEAR(line.SpeedCap(110, 100, 4), std::sqrt(slow * slow + 2 * 4 * 40), 1e-3f);
    // Standing on the waypoint leaves no braking distance, so its own speed is the cap.
    EXPECT_NEAR(line.SpeedCap(150, 100, 4), slow, 1e-3f);
    // The last argument scales the waypoint's speed, so half the speed enters as a quarter of its
    // square.
    EXPECT_NEAR(line.SpeedCap(110, 100, 4, 0.5f), std::sqrt(slow * slow / 4 + 2 * 4 * 40), 1e-3f);
    // Round a loop the waypoints of the next lap count.
    PathLine loop({{{0, 0, 0}, 10}, {{0, 0, 50}, 80}, {{0, 0, 100}, 80}}, true);
    // The loop is 200 m round, so from 190 the 10 km/h start point is 10 m ahead.
    EXPECT_NEAR(loop.SpeedCap(190, 20, 4), std::sqrt(std::pow(10 / 3.6f, 2.0f) + 2 * 4 * 10), 1e-3f);
}

TEST(PathLine, FindsWhatLiesInTheCorridorAhead) {
    PathLine line = ell();
    struct Case {
        const char* what;
        glm::vec3 point;
        float from;
        // Measured from the searcher and not from the start of the line: a point at 30 m seen from
        // 10 gives 20, and round the corner 120 - 90 gives 30.
        std::optional<float> along;
    } cases[] = {
        {"in the lane ahead", {0.5f, 1, 30}, 10, 20.0f},
        {"behind", {0, 0, 5}, 10, std::nullopt},
        {"beside the lane", {3, 0, 30}, 10, std::nullopt},
        {"too far ahead", {0, 0, 80}, 10, std::nullopt},
        {"round the corner", {20, 0, 100.5f}, 90, 30.0f},
        {"on a bridge above", {0, 6, 30}, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto along = line.AheadInCorridor(c.point, c.from, 40, 1.5f);
        // Stops the test on a mismatch, so the expected value is present when it is dereferenced
        // below.
        ASSERT_EQ(along.has_value(), c.along.has_value());
        if (along) {
            EXPECT_NEAR(*along, *c.along, 1e-3f);
        }
    }
    // Round a loop the corridor goes on past the start.
    auto wrapped = square().AheadInCorridor({0, 0, 5}, 150, 20, 1.5f);
    // From 150 it is 10 m to the start and 5 m more to the point.
    ASSERT_TRUE(wrapped);
    EXPECT_NEAR(*wrapped, 15.0f, 1e-3f);
}

TEST(PathLine, LanePoseFacesAlongTheChordThroughACornerAndLeansWithTheSlope) {
    PathLine line = ell();
    // With 2 m to either side of the corner, the chord runs from (0, 0, 98) to (2, 0, 100), a
    // direction half way between the two legs.
    auto corner = kits::traffic::LanePose::At(line, 100, 2, 0);
    glm::vec3 forward = corner.rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, glm::normalize(glm::vec3(1, 0, 1))), 0.0f, 1e-3f);
    auto moved = kits::traffic::LanePose::At(line, 50, 2, 1.0f);
    EXPECT_NEAR(glm::distance(moved.position, glm::vec3(1, 0, 50)), 0.0f, 1e-4f); // +X is the right
    PathLine hill({{{0, 0, 0}}, {{0, 10, 10}}}, false);
    glm::vec3 up = kits::traffic::LanePose::At(hill, 5, 1, 0).rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(up, glm::normalize(glm::vec3(0, 1, 1))), 0.0f, 1e-4f);
}

TEST(SpacedDistances, SpacesWithinTheBoundsAndRepeatsWithTheSameSeed) {
    PathLine loop = square();
    // Separate generators with equal seeds, because one shared generator would have moved on after
    // the first call.
    engine::Random a(7), b(7);
    auto first = kits::traffic::SpacedDistances(loop, 10, 10, 20, a);
    auto second = kits::traffic::SpacedDistances(loop, 10, 10, 20, b);
    EXPECT_EQ(first, second);
    ASSERT_GE(first.size(), 2u);
    // Gaps of at least 10 m leave room for no more than 16 places on 160 m.
    EXPECT_LE(first.size(), 16u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The modulo also compares the last place with the first, which are neighbours on a loop.
        float next = first[(i + 1) % first.size()];
        EXPECT_GE(kits::traffic::Separation(loop, first[i], next), 10.0f - 1e-3f) << i;
    }
    // With movers on the line already, new places keep clear of them and of each other.
    PathLine road({{{0, 0, 0}}, {{0, 0, 300}}}, false);
    engine::Random d(5);
    std::vector<float> taken = {50, 90, 200};
    auto added = kits::traffic::SpacedDistances(road, 20, 20, 30, d, taken);
    EXPECT_GE(added.size(), 5u);
    std::vector<float> all = taken;
    // Merged and sorted, every gap between neighbours is checked, whether old to new or new to
    // new.
    all.insert(all.end(), added.begin(), added.end());
    std::sort(all.begin(), all.end());
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        EXPECT_GE(all[i + 1] - all[i], 20.0f - 1e-3f) << all[i];
    // A line this short has little room, and no place may lie past its end at 25 m.
    PathLine shortLine({{{0, 0, 0}}, {{0, 0, 25}}}, false);
    engine::Random c(3);
    for (float d : kits::traffic::SpacedDistances(shortLine, 10, 10, 10, c))
        EXPECT_LE(d, 25.0f);
}

} // namespace
