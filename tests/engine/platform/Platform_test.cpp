/*
 * Checks what the platform layer remembers about requests and what it hands to the system side.
 * HeadlessPlatform serves where the record alone matters, while RecordingPlatform overrides the
 * system hooks to show which calls get through and to fake the state of the network. The current
 * platform is shared by the whole process, so the test that sets it also puts the default back.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include "engine/platform/HeadlessPlatform.h"

namespace engine::platform {
namespace {

// Stands in for a windowed platform: shows what reaches the system side.
class RecordingPlatform : public Platform {
public:
    std::vector<std::string> systemOpened;
    std::vector<bool> systemAwake;
    // What the system side reports about the network; tests set it directly.
    bool interfacesUp = false;

protected:
    void systemOpenAddress(const std::string& address) override { systemOpened.push_back(address); }
    void systemKeepScreenAwake(bool awake) override { systemAwake.push_back(awake); }
    bool systemNetworkUp() const override { return interfacesUp; }
};

TEST(PlatformTest, OpenedAddressesAreRecordedInOrder) {
    HeadlessPlatform platform;
    // With nothing opened yet, the last address reads as an empty string.
    EXPECT_EQ(platform.LastOpenedAddress(), "");
    platform.OpenAddress("https://example.org/privacy");
    platform.OpenAddress("mailto:support@example.org?subject=Player%20Feedback");
    EXPECT_EQ(platform.OpenedAddresses(),
              (std::vector<std::string>{"https://example.org/privacy",
                                        "mailto:support@example.org?subject=Player%20Feedback"}));
    EXPECT_TRUE(platform.LastOpenedAddress().starts_with("mailto:"));
}

TEST(PlatformTest, RequestsAreRecordedAndPassedToTheSystemSide) {
    RecordingPlatform platform;
    platform.OpenAddress("https://example.org/store");
    platform.SetKeepScreenAwake(true);
    // The same request shows up twice, once in the system hook and once in the platform's own
    // record.
    EXPECT_EQ(platform.systemOpened, std::vector<std::string>{"https://example.org/store"});
    EXPECT_EQ(platform.LastOpenedAddress(), "https://example.org/store");
    EXPECT_EQ(platform.systemAwake, std::vector<bool>{true});
    EXPECT_TRUE(platform.KeepScreenAwake());

    // Quit only raises a flag that can be read afterwards; the call returns and the test goes on.
    EXPECT_FALSE(platform.QuitRequested());
    platform.Quit();
    EXPECT_TRUE(platform.QuitRequested());
}

TEST(PlatformTest, NetworkReachabilityFollowsItsMode) {
    RecordingPlatform platform;
    EXPECT_EQ(platform.GetNetworkMode(), NetworkMode::Auto);
    // In Auto mode the answer is whatever the system side reports.
    platform.interfacesUp = true;
    EXPECT_TRUE(platform.IsNetworkReachable());
    // The interfaces are still up here, so the false below comes from the mode alone.
    platform.SetNetworkMode(NetworkMode::Offline);
    EXPECT_FALSE(platform.IsNetworkReachable());
    // Now the reverse: the interfaces are down and Online still answers true. Going back to Auto
    // then shows the system's answer again.
    platform.interfacesUp = false;
    platform.SetNetworkMode(NetworkMode::Online);
    EXPECT_TRUE(platform.IsNetworkReachable());
    platform.SetNetworkMode(NetworkMode::Auto);
    EXPECT_FALSE(platform.IsNetworkReachable());
}

TEST(PlatformTest, NetworkModesParseFromTheirSettingNames) {
    EXPECT_EQ(ParseNetworkMode("auto"), NetworkMode::Auto);
    EXPECT_EQ(ParseNetworkMode("online"), NetworkMode::Online);
    EXPECT_EQ(ParseNetworkMode("offline"), NetworkMode::Offline);
    // Names match exactly, so a capital letter or an empty setting gives no mode instead of
    // falling back to Auto.
    EXPECT_EQ(ParseNetworkMode("Online"), std::nullopt);
    EXPECT_EQ(ParseNetworkMode(""), std::nullopt);
}

TEST(PlatformTest, TheCurrentPlatformIsHeadlessUntilTheAppSetsOne) {
    // Clears whatever an earlier test in this process may have set, so the check starts from the
    // default.
    Platform::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<HeadlessPlatform*>(&Platform::Current()), nullptr);
    auto recording = std::make_unique<RecordingPlatform>();
    // Kept because ownership moves into Platform on the next line. The pointer is good until the
    // current platform is replaced again at the end of the test.
    RecordingPlatform* set = recording.get();
    Platform::SetCurrent(std::move(recording));
    Platform::Current().OpenAddress("https://example.org");
    EXPECT_EQ(set->systemOpened.size(), 1u);
    // Destroys the recording platform and leaves the headless default for the tests that follow.
    Platform::SetCurrent(nullptr);
}

} // namespace
} // namespace engine::platform
