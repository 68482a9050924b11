/*
 * Checks the named quality levels, the single settings that can override them, and the revision
 * number that grows when settings change. Each test starts from a default GraphicsQuality, which
 * stands at "High", applies levels or setters and reads the result back. Setting a level writes
 * its values over earlier overrides, so the order of calls decides which value holds.
 */
#include <gtest/gtest.h>

#include "engine/render/GraphicsQuality.h"
#include "tests/support/LogCapture.h"

using engine::GraphicsQuality;
using Mode = GraphicsQuality::ShadowMode;
using Resolution = GraphicsQuality::ShadowResolution;

namespace {

TEST(GraphicsQuality, LevelsHaveNamesAndIndexes) {
    GraphicsQuality q;
    EXPECT_EQ(q.LevelNames(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(q.IndexOf("Low"), 0);
    EXPECT_EQ(q.IndexOf("Ultra"), -1);
    EXPECT_EQ(q.LevelName(), "High");
    q.SetLevel(0);
    EXPECT_EQ(q.LevelIndex(), 0);
    EXPECT_EQ(q.LevelName(), "Low");
    EXPECT_FALSE(q.ShadowsEnabled());
    EXPECT_EQ(q.MsaaSamples(), 0);
}

TEST(GraphicsQuality, SingleSettingsOverrideTheLevelUntilTheNextLevelIsSet) {
    GraphicsQuality q;
    q.SetLevel(0);
    auto revision = q.Revision();
    q.SetShadows(Mode::HardAndSoft);
    q.SetShadowResolution(Resolution::High);
    q.SetMsaaSamples(2);
    // Just growth is checked, not the step, so a setter may raise the revision by more than one.
    EXPECT_GT(q.Revision(), revision);
    EXPECT_EQ(q.LevelIndex(), 0);
    EXPECT_TRUE(q.ShadowsEnabled());
    EXPECT_EQ(q.ShadowMapSize(), 2048);
    EXPECT_EQ(q.MsaaSamples(), 2);
    // Setting the level that is already current must not be skipped as a no-op: it is what drops
    // the overrides.
    q.SetLevel(0);
    EXPECT_FALSE(q.ShadowsEnabled());
    EXPECT_EQ(q.GetShadowResolution(), Resolution::Low);
    EXPECT_EQ(q.MsaaSamples(), 0);
}

TEST(GraphicsQuality, ALevelWithoutExpensiveChangesKeepsBuffersAsTheyAre) {
    GraphicsQuality q; // "High": high resolution shadows, 2× anti-aliasing
    // With false, the shadow resolution and sample count stay as they were, while the shadow mode
    // still follows the new level.
    q.SetLevel(0, false);
    EXPECT_EQ(q.LevelName(), "Low");
    EXPECT_FALSE(q.ShadowsEnabled());
    EXPECT_EQ(q.GetShadowResolution(), Resolution::High);
    EXPECT_EQ(q.MsaaSamples(), 2);
}

TEST(GraphicsQuality, AMissingLevelIsReportedAndChangesNothing) {
    test::LogCapture log;
    GraphicsQuality q;
    auto revision = q.Revision();
    q.SetLevel(7);
    q.SetLevel(-1);
    EXPECT_EQ(q.LevelName(), "High");
    EXPECT_EQ(q.Revision(), revision);
    EXPECT_TRUE(log.Contains("quality level 7 does not exist"));
    // A list without levels is refused at construction, since there would be no level to stand at.
    EXPECT_THROW(GraphicsQuality(std::vector<GraphicsQuality::Level>{}), std::invalid_argument);
}

TEST(GraphicsQuality, AntiAliasingTakesTheSupportedSampleCounts) {
    GraphicsQuality q;
    // Requests round down to the nearest of 0, 2, 4 and 8: 3 gives 2, 6 gives 4, 64 is capped at
    // 8, and 1 or a negative count turns anti-aliasing off.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2},
                                         {4, 4},  {6, 4}, {8, 8}, {64, 8}};
    for (auto [asked, used] : cases) {
        q.SetMsaaSamples(asked);
        EXPECT_EQ(q.MsaaSamples(), used) << asked;
    }
}

TEST(GraphicsQuality, ShadowMapSizeFollowsTheResolution) {
    GraphicsQuality q;
    const std::pair<Resolution, int> cases[] = {{Resolution::Low, 512},
                                                {Resolution::Medium, 1024},
                                                {Resolution::High, 2048},
                                                {Resolution::Highest, 4096}};
    for (auto [resolution, size] : cases) {
        q.SetShadowResolution(resolution);
        EXPECT_EQ(q.ShadowMapSize(), size);
    }
}

} // namespace
