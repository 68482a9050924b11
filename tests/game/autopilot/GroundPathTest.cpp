/*
 * Checks the path a vehicle follows between two poses: a turn, a straight and a second turn.
 * TurnStraightTurn gives a flat line of points, which is tested for its ends, headings, spacing
 * and tightest bend. OnGround then gives each of those points a height and a speed, slower in the
 * bends.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/autopilot/GroundPath.h"

namespace {
using namespace game::autopilot;

// The tightest turn along a line, from each three consecutive points.
float tightestRadius(const std::vector<glm::vec2>& line) {
    // A line without bends stays at infinity and so passes a check for a minimum radius.
    float tightest = INFINITY;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        glm::vec2 a = line[i] - line[i - 1], b = line[i + 1] - line[i];
        float la = glm::length(a), lb = glm::length(b);
        // Very short pieces are skipped: their direction is mostly rounding noise, and a zero
        // length would divide by zero.
        if (la < 0.5f || lb < 0.5f) continue;
        // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
        float turn = std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
        // Radius is arc length over angle, with the mean of the two pieces as the arc. Two 5 m
        // pieces that turn by 0.143 rad give 5 / 0.143, about 35 m. Nearly straight joints are
        // left out.
        if (turn > 1e-3f) tightest = std::min(tightest, 0.5f * (la + lb) / turn);
    }
    return tightest;
}

struct Case {
    const char* what;
    GroundPose from, to;
};

class TurnStraightTurnTest : public ::testing::TestWithParam<Case> {};

TEST_P(TurnStraightTurnTest, EndsOnTheTargetHeadingItsWayWithoutTurningTighterThanTheRadius) {
    const Case& c = GetParam();
    constexpr float kRadius = 35, kStep = 5;
    auto line = TurnStraightTurn(c.from, c.to, kRadius, kStep);
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.front(), c.from.position);
    EXPECT_EQ(line.back(), c.to.position);
    // The first and last pieces are chords of an arc, so they may stray a little from the exact
    // heading; 0.97 allows about 14 degrees.
    glm::vec2 leaving = glm::normalize(line[1] - line[0]);
    glm::vec2 arriving = glm::normalize(line.back() - line[line.size() - 2]);
    EXPECT_GT(glm::dot(leaving, c.from.direction), 0.97f) << c.what;
    EXPECT_GT(glm::dot(arriving, c.to.direction), 0.97f) << c.what;
    // The 5% margin, down to 33.25 m, covers the error of measuring a curve from sampled points.
    EXPECT_GT(tightestRadius(line), kRadius * 0.95f) << c.what;
    for (std::size_t i = 1; i < line.size(); ++i)
        EXPECT_LE(glm::distance(line[i], line[i - 1]), kStep + 0.01f) << c.what;
}

// The last case puts the poses about 61 m apart, closer than one turning circle of 70 m, so the
// way there cannot be a simple bend.
INSTANTIATE_TEST_SUITE_P(
    Poses, TurnStraightTurnTest,
    ::testing::Values(Case{"straight ahead", {{0, 0}, {0, 1}}, {{0, 300}, {0, 1}}},
                      Case{"off to the right", {{0, 0}, {0, 1}}, {{200, 300}, {1, 0}}},
                      Case{"off to the left", {{0, 0}, {0, 1}}, {{-200, 300}, {-1, 0}}},
                      Case{"behind, turning round", {{0, 0}, {0, 1}}, {{30, -400}, {0, -1}}},
                      Case{"side step in a lane change", {{0, 0}, {0, 1}}, {{20, 250}, {0, 1}}},
                      Case{"close and crossing", {{0, 0}, {1, 0}}, {{60, 10}, {0, -1}}}));

TEST(OnGround, SlowsInTheTurnsAndKeepsCruiseOnTheStraights) {
    auto line = TurnStraightTurn({{0, 0}, {0, 1}}, {{300, 400}, {1, 0}}, 30, 5);
    auto points = OnGround(line, 12, 60, 1.4f);
    ASSERT_EQ(points.size(), line.size());
    float slowest = 1000, fastest = 0;
    for (const PathPoint& p : points) {
        // The flat line's second coordinate becomes z, and y holds the given height.
        EXPECT_FLOAT_EQ(p.position.y, 12);
        slowest = std::min(slowest, p.speedKmh);
        fastest = std::max(fastest, p.speedKmh);
    }
    // The straight must be long enough to reach the full 60, and no point may exceed it.
    EXPECT_FLOAT_EQ(fastest, 60);
    // √(1.4 m/s² × 30 m) ≈ 6.5 m/s ≈ 23 km/h in the bends.
    EXPECT_NEAR(slowest, std::sqrt(1.4f * 30) * 3.6f, 2.5f);
}

} // namespace
