// A job opened straight from the command line never passes the menu, yet it drives with the quality
// settings the player stored, as if the menu had applied them: the preset's values are stored, the
// engine's shadows and anti-aliasing follow them, and the driving camera sees as far as they say.
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/runtime/Runtime.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "kits/vehicle/ChaseCamera.h"
#include "tests/support/TempDir.h"

namespace {

using Quality = engine::GraphicsQuality;

struct Case {
    const char* name;
    const char* scene; // opened with --scene; nullptr: Pakistan job 0 opened with --job
    std::map<std::string, std::string> stored; // what an earlier run left in the store
    int level;                                 // the engine's quality level, -1: left as it starts
    Quality::ShadowMode shadows;
    Quality::ShadowResolution resolution;
    int msaa;
    float farClip;
    std::map<std::string, std::string> after; // the store once the drive has started
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class StoredQuality : public testing::TestWithParam<Case> {};

TEST_P(StoredQuality, ADriveStartedWithoutTheMenuHasTheStoredQualitySettings) {
    const Case& c = GetParam();
    test::TempDir data;
    if (!c.stored.empty()) {
        engine::prefs::PrefStore store(data.path());
        for (const auto& [key, value] : c.stored)
            store.SetString(key, value);
    }
    std::ofstream(data / "start.script") << "wait 0.2\n";
    app::Options options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = data.path();
    if (c.scene)
        options.scene = c.scene;
    else
        options.job = "Pakistan:0";
    options.script = (data / "start.script").string();
    app::Runtime runtime(options);
    ASSERT_EQ(runtime.Run(), 0);

    engine::Engine& engine = runtime.GameEngine();
    ASSERT_EQ(engine.SceneName(), c.scene ? c.scene : "PlayMode");
    const Quality& quality = engine::Renderer::Of(engine)->quality();
    const Quality fresh;
    EXPECT_EQ(quality.LevelIndex(), c.level < 0 ? fresh.LevelIndex() : c.level);
    EXPECT_EQ(quality.Shadows(), c.shadows);
    EXPECT_EQ(quality.GetShadowResolution(), c.resolution);
    EXPECT_EQ(quality.MsaaSamples(), c.msaa);
    auto cameras = engine.FindComponents<kits::vehicle::ChaseCamera>();
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_FLOAT_EQ(cameras.at(0)->ViewCamera()->farClipPlane, c.farClip);
    for (const auto& [key, value] : c.after)
        EXPECT_EQ(engine::prefs::PrefStore::Shared().GetString(key), value) << key;
}

using S = Quality::ShadowMode;
using R = Quality::ShadowResolution;

INSTANTIATE_TEST_SUITE_P(
    Presets, StoredQuality,
    testing::Values(
        // Left-over single choices from before the preset was picked give way to the preset's.
        Case{
            "Low",
            nullptr,
            {{"Graphics", "Low"}, {"Shadows", "High"}, {"AntiAliasing", "2X"}, {"CameraFar", "1000m"}},
            0,
            S::Off,
            R::Low,
            0,
            500,
            {{"Shadows", "Off"}, {"AntiAliasing", "Off"}, {"CameraFar", "500m"}, {"TextureQuality", "Half"}}},
        Case{"Medium",
             nullptr,
             {{"Graphics", "Medium"}, {"CameraFar", "1000m"}},
             -1,
             S::HardAndSoft,
             R::Low,
             0,
             500,
             {{"Shadows", "Low"}, {"TextureQuality", "Full"}}},
        // The player's own choices stay as they are.
        Case{"Custom",
             nullptr,
             {{"Graphics", "Custom"}, {"Shadows", "Off"}, {"AntiAliasing", "Off"}, {"CameraFar", "800m"}},
             -1,
             S::Off,
             R::High,
             0,
             800,
             {{"Shadows", "Off"}, {"CameraFar", "800m"}}},
        // A first run stores the defaults on the way in and drives with them.
        Case{"FreshInstall",
             nullptr,
             {},
             0,
             S::Off,
             R::Low,
             0,
             500,
             {{"Graphics", "Low"}, {"TextureQuality", "Half"}}},
        // A driving scene opened on its own, too.
        Case{"DriveCheckScene",
             "DriveCheck",
             {{"Graphics", "Low"}, {"Shadows", "High"}, {"CameraFar", "800m"}},
             0,
             S::Off,
             R::Low,
             0,
             500,
             {{"CameraFar", "500m"}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
