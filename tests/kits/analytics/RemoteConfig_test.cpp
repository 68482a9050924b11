/*
 * Follows a flag from a JSON file to its reader. Fetch parses the file but holds the values back,
 * Activate puts them in force, and GetBool answers from them or falls back to the defaults. Each
 * test drives one config over one file, so the order of writing, fetching and activating decides
 * what is read.
 */
#include "kits/analytics/RemoteConfig.h"

#include <gtest/gtest.h>

#include "tests/kits/ads/ServicesWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using kits::analytics::RemoteConfig;

struct RemoteConfigTest : ::testing::Test {
    test::ServicesWorld world;
    RemoteConfig config{world.dir / RemoteConfig::kFileName};
    std::string error;

    // The offset grows with each call, so two writes stamped at the same clock reading t end up at
    // t+1 s and t+2 s and still differ.
    void Write(const std::string& text) {
        world.WriteFile(std::string(RemoteConfig::kFileName), text);
        // Make the change visible however coarse the file system's clock is.
        auto path = world.dir / RemoteConfig::kFileName;
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) +
                                                   std::chrono::seconds(++writes));
    }
    int writes = 0;
};

TEST_F(RemoteConfigTest, FetchedValuesApplyOnlyOnceActivated) {
    config.SetDefaults({{"isOffline", true}});
    EXPECT_TRUE(config.GetBool("isOffline"));
    Write(R"({"isOffline": false})");
    ASSERT_TRUE(config.Fetch(error)) << error;
    EXPECT_TRUE(config.GetBool("isOffline"));
    config.Activate();
    EXPECT_FALSE(config.GetBool("isOffline"));
    EXPECT_FALSE(config.GetBool("unknown"));
}

TEST_F(RemoteConfigTest, NoticesChangesOfTheFile) {
    // Before the first fetch the answer is true, even with no file there.
    EXPECT_TRUE(config.ChangedSinceFetch());
    ASSERT_TRUE(config.Fetch(error)); // no file: no values, defaults apply
    EXPECT_FALSE(config.ChangedSinceFetch());
    Write(R"({"isOffline": false})");
    EXPECT_TRUE(config.ChangedSinceFetch());
    ASSERT_TRUE(config.Fetch(error));
    EXPECT_FALSE(config.ChangedSinceFetch());
    std::filesystem::remove(world.dir / RemoteConfig::kFileName);
    EXPECT_TRUE(config.ChangedSinceFetch());
}

TEST_F(RemoteConfigTest, ABadFileIsReportedAndChangesNothing) {
    config.SetDefaults({{"isOffline", true}});
    // The good value is the opposite of the default, so losing it would show up as true below.
    Write(R"({"isOffline": false})");
    ASSERT_TRUE(config.Fetch(error));
    config.Activate();
    const char* bad[] = {"{\"isOffline\": fal", "[false]", R"({"isOffline": {"value": false}})",
                         R"({"isOffline": null})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // A fresh capture for each text ties errors[0] to this round.
        test::LogCapture log;
        Write(text);
        EXPECT_FALSE(config.Fetch(error));
        config.Activate();
        EXPECT_FALSE(config.GetBool("isOffline")); // the last good value stays
        ASSERT_FALSE(log.errors.empty());
        EXPECT_NE(log.errors[0].find("remote_config.json"), std::string::npos) << log.errors[0];
    }
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeFallsBackToTheDefault) {
    config.SetDefaults({{"isOffline", true}});
    Write(R"({"isOffline": "no"})");
    ASSERT_TRUE(config.Fetch(error));
    config.Activate();
    // Capturing starts after Fetch and Activate, so the message has to come from the read, where
    // the type is checked.
    test::LogCapture log;
    EXPECT_TRUE(config.GetBool("isOffline"));
    EXPECT_TRUE(log.Contains("isOffline"));
}

} // namespace
