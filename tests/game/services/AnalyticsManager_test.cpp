/*
 * Checks what the analytics manager sends, what it drops and how it follows a remote setting,
 * using files in the test world's folder. Events are read back from a JSON-lines file, and the
 * remote configuration is a JSON file that the tests rewrite while time runs. The manager becomes
 * usable only after some frames have passed, so most tests start it through a helper that waits.
 * The crash tests run in a child process and inspect the report it leaves behind.
 */
#include "game/services/AnalyticsManager.h"

#include <signal.h>

#include <fstream>

#include <gtest/gtest.h>

#include "kits/analytics/CrashReporter.h"
#include "tests/kits/ads/ServicesWorld.h"
#include "tests/kits/analytics/CrashChild.h"
#include "tests/support/LogCapture.h"

namespace {

using game::AnalyticsManager;

struct AnalyticsManagerTest : ::testing::Test {
    test::ServicesWorld world;

    // A remote configuration meant for the first fetch has to be written before this call.
    AnalyticsManager& StartManager() {
        AnalyticsManager& manager = AnalyticsManager::Instance();
        world.Run(0.1); // the dependency check and the first fetch answer
        return manager;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(world.dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        return names;
    }
    // Two writes in quick succession can get the same file time, and the second could then pass
    // unnoticed. The old time is therefore read before writing, and the new file is dated one
    // second after it.
    void WriteRemote(const std::string& text) {
        auto path = world.dir / "remote_config.json";
        bool existed = std::filesystem::exists(path);
        auto before = existed ? std::filesystem::last_write_time(path) : std::filesystem::file_time_type{};
        world.WriteFile("remote_config.json", text);
        if (existed) std::filesystem::last_write_time(path, before + std::chrono::seconds(1));
    }
};

// The cut applies to the prefix and value together, so a longer prefix leaves less room for the
// value. Only the level name is affected here: 18 + 26 characters make 44, and the last four are
// lost. Spaces in values are kept.
TEST_F(AnalyticsManagerTest, EventNamesArePrefixedAndCutToFortyCharacters) {
    AnalyticsManager& manager = StartManager();
    ASSERT_TRUE(manager.IsReadyToUse);
    manager.MostPlayedVehicle("vehicle no 03");
    manager.MostUnlockedVehicle("vehicle no 12");
    manager.VehicleUpgrades("BullBar2");
    manager.MostPlayedLevel("SaudiArabia_Pakistan_Sugar");
    manager.RewardedAdWatchedFor("TollGateTax");
    manager.RequestCountry("Brazil");
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "most_played_vehicle_vehicle no 03",
                            "most_unlocked_vehicle_vehicle no 12",
                            "vehicle_upgrades_BullBar2",
                            "most_played_level_SaudiArabia_Pakistan_S", // 18 + 21 + 1
                            "rewarded_ad_watched_for_TollGateTax",
                            "most_requested_countries_Brazil",
                        }));
    EXPECT_EQ(Events().at(3).size(), 40u);
}

// Early calls are dropped, not queued: once the service is ready, neither the event nor the key
// turns up. The two key values differ so that the searches can tell the early call from the late
// one.
TEST_F(AnalyticsManagerTest, NothingIsSentOrKeptUntilTheServiceIsReady) {
    AnalyticsManager& manager = AnalyticsManager::Instance();
    EXPECT_FALSE(manager.IsReadyToUse);
    manager.RequestCountry("Brazil");
    manager.SetCustomKey("TruckPlayer", "Before_Ready");
    world.Run(0.1);
    EXPECT_TRUE(manager.IsReadyToUse);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(kits::analytics::CrashReporter::KeysText().find("Before_Ready"), std::string::npos);
    manager.SetCustomKey("TruckPlayer", "After_Ready");
    EXPECT_NE(kits::analytics::CrashReporter::KeysText().find("TruckPlayer: After_Ready"), std::string::npos);
}

TEST_F(AnalyticsManagerTest, AnUnavailableServiceDropsEverythingAndKeepsTheGameOffline) {
    world.Settings().analytics.available = false;
    // The file says false, the opposite of the default, so a manager that read it despite the
    // missing service would be noticed.
    WriteRemote(R"({"isOffline": false})");
    AnalyticsManager& manager = StartManager();
    world.Run(2);
    EXPECT_FALSE(manager.IsReadyToUse);
    EXPECT_TRUE(manager.IsOfflineRemoteConfiged);
    manager.RewardedAdWatchedFor("MainFreeCash");
    EXPECT_TRUE(Events().empty());
}

TEST_F(AnalyticsManagerTest, RemoteSettingIsFetchedAtStartAndFollowsChanges) {
    WriteRemote(R"({"isOffline": false})");
    AnalyticsManager& manager = StartManager();
    EXPECT_FALSE(manager.IsOfflineRemoteConfiged);

    world.engine.clock().SetTimeScale(0); // the watch runs on real time
    WriteRemote(R"({"isOffline": true})");
    EXPECT_FALSE(manager.IsOfflineRemoteConfiged); // not at once: at the next update
    world.Run(kits::analytics::AnalyticsService::kWatchSeconds + 0.1);
    EXPECT_TRUE(manager.IsOfflineRemoteConfiged);

    test::LogCapture log;
    // The text breaks off in the middle of the object, so it cannot be parsed. The last good value
    // has to stand, and the log has to name the file.
    WriteRemote(R"({"isOffline": "nope", )");
    world.Run(kits::analytics::AnalyticsService::kWatchSeconds + 0.1);
    EXPECT_TRUE(manager.IsOfflineRemoteConfiged);
    EXPECT_TRUE(log.Contains("remote_config.json"));
}

// Being ready does not depend on the network, but fetching does. Once the network is back the
// regular watch picks up the waiting file, without a restart.
TEST_F(AnalyticsManagerTest, WithoutANetworkTheDefaultStays) {
    world.SetNetwork(false);
    WriteRemote(R"({"isOffline": false})");
    AnalyticsManager& manager = StartManager();
    world.Run(3);
    EXPECT_TRUE(manager.IsReadyToUse);
    EXPECT_TRUE(manager.IsOfflineRemoteConfiged);
    world.SetNetwork(true);
    world.Run(kits::analytics::AnalyticsService::kWatchSeconds + 0.1);
    EXPECT_FALSE(manager.IsOfflineRemoteConfiged);
}

// Pairs the signal to raise with the name expected in the report, which also serves as the test's
// name suffix.
struct CrashCase {
    int signal;
    const char* name;
};

class AnalyticsCrashTest : public ::testing::TestWithParam<CrashCase> {};

// The lambda runs in the child, which dies from the signal; the parent owns the crash folder and
// can read the report afterwards. World and manager are created inside the child for that reason.
TEST_P(AnalyticsCrashTest, ACrashReportHoldsTheLastTruckPlayerKey) {
    test::CrashFolder crashes;
    int signal = GetParam().signal;
    test::ExpectCrashChild(
        [&] {
            kits::analytics::CrashReporter::Install(crashes.path());
            test::ServicesWorld world;
            AnalyticsManager& manager = AnalyticsManager::Instance();
            // Keys set before the service is ready are dropped, so this wait must come before the
            // marks.
            world.Run(0.1);
            for (const char* mark : {"CurrentTruck_02", "TruckBullBar_Pass", "TruckPaint_Pass"})
                manager.SetCustomKey("TruckPlayer", mark);
            std::filesystem::remove_all(world.dir.path()); // this process will not clean up after itself
            raise(signal);
        },
        signal);
    std::string report = test::OnlyCrashReport(crashes.path());
    EXPECT_NE(report.find(std::string("signal: ") + GetParam().name), std::string::npos) << report;
    // Setting the same key again replaces its value, so only the third mark may appear. The line
    // break in the search makes sure that the value ends there.
    EXPECT_NE(report.find("TruckPlayer: TruckPaint_Pass\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("TruckBullBar_Pass"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Signals, AnalyticsCrashTest,
                         ::testing::Values(CrashCase{SIGSEGV, "SIGSEGV"}, CrashCase{SIGABRT, "SIGABRT"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
