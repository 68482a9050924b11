/*
 * Checks how services settings are read from JSON text and from a file in the data directory.
 * Parse lays the fields it finds over a base and returns an empty result, with a message in the
 * problems list, when a field is bad. Load works on a directory: it logs the problem and falls
 * back to the defaults.
 */
#include "engine/files/ServicesSettings.h"

#include <gtest/gtest.h>

#include "tests/kits/ads/ServicesWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::files::ServicesSettings;
using engine::platform::NetworkMode;

TEST(ServicesSettingsTest, ReadsEveryFieldOverTheBase) {
    ServicesSettings base;
    // The JSON below leaves this field out, so its value can only come from the base.
    base.ads.privacyPolicy = "https://example.org/privacy";
    std::vector<std::string> problems;
    auto read = ServicesSettings::Parse(R"({"network": "offline",
        "ads": {"fill": false, "load_seconds": 0.5, "watch_seconds": 3, "rewarded_unit": "normal-unit",
                "rewarded_special_unit": "special-unit"},
        "analytics": {"available": false}})",
                                        "services.json", base, problems);
    ASSERT_TRUE(read) << (problems.empty() ? "" : problems.front());
    EXPECT_EQ(read->network, NetworkMode::Offline);
    EXPECT_FALSE(read->ads.fill);
    EXPECT_EQ(read->ads.loadSeconds, 0.5);
    EXPECT_EQ(read->ads.watchSeconds, 3);
    EXPECT_EQ(read->ads.rewardedUnit, "normal-unit");
    EXPECT_EQ(read->ads.rewardedSpecialUnit, "special-unit");
    EXPECT_EQ(read->ads.privacyPolicy, "https://example.org/privacy"); // kept from the base
    EXPECT_FALSE(read->analytics.available);

    // An empty object over a default base shows the defaults themselves: one second to load, five
    // to watch. The network stays unset, which is distinct from being online or offline.
    auto empty = ServicesSettings::Parse("{}", "services.json", {}, problems);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->network);
    EXPECT_TRUE(empty->ads.fill);
    EXPECT_EQ(empty->ads.loadSeconds, 1);
    EXPECT_EQ(empty->ads.watchSeconds, 5);
    EXPECT_TRUE(empty->analytics.available);
}

TEST(ServicesSettingsTest, ABadFieldIsNamedAndTheFileRefused) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // The cases cover broken JSON, a wrong top-level type, wrong field types, values out of range
    // and a misspelt name. Problems with the text as a whole are reported under "(file)", the
    // others under the dotted path of the field. 1e300 is a valid JSON number, so it is the range
    // check that refuses it.
    const Case cases[] = {
        {"{\"network\": \"wifi\"", "(file): not valid JSON"},
        {"[1, 2]", "(file): expected an object"},
        {R"({"network": "wifi"})", "network: expected \"auto\""},
        {R"({"network": true})", "network: expected \"auto\""},
        {R"({"ads": {"fill": "yes"}})", "ads.fill: expected true or false"},
        {R"({"ads": {"load_seconds": -1}})", "ads.load_seconds: expected seconds"},
        {R"({"ads": {"watch_seconds": 1e300}})", "ads.watch_seconds: expected seconds"},
        {R"({"ads": {"rewarded_unit": 7}})", "ads.rewarded_unit: expected a string"},
        {R"({"ads": {"privacy_policy": "file:///etc/passwd"}})",
         "ads.privacy_policy: expected a web address"},
        {R"({"ads": {"fil": true}})", "ads.fil: unknown field"},
        {R"({"ads": []})", "ads: expected an object"},
        {R"({"analytics": {"available": 1}})", "analytics.available: expected true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems;
        EXPECT_FALSE(ServicesSettings::Parse(c.text, "services.json", {}, problems));
        // Each text has one mistake and must give exactly one message; the list is new for each
        // case so that messages don't add up.
        ASSERT_EQ(problems.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the file name.
        EXPECT_EQ(problems[0].rfind("services.json: ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

TEST(ServicesSettingsTest, ABadFileInTheDataDirectoryIsLoggedAndIgnored) {
    test::ServicesWorld world;
    // The network field is valid, yet it must be dropped along with the bad one: a file is taken
    // whole or not at all.
    world.WriteFile("services.json", R"({"network": "offline", "ads": {"load_seconds": "soon"}})");
    test::LogCapture log;
    ServicesSettings settings = ServicesSettings::Load(world.dir.path());
    EXPECT_FALSE(settings.network);
    EXPECT_EQ(settings.ads.loadSeconds, 1);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("services.json: ads.load_seconds: expected a number of seconds"),
              std::string::npos)
        << log.errors[0];
    // The logged message holds the directory as well, so a reader can tell which services.json was
    // refused.
    EXPECT_NE(log.errors[0].find(world.dir.path().string()), std::string::npos);

    world.WriteFile("services.json", R"({"network": "online"})");
    // Load reads the disk on each call, so the corrected file takes effect.
    EXPECT_EQ(ServicesSettings::Load(world.dir.path()).network, NetworkMode::Online);
}

} // namespace
