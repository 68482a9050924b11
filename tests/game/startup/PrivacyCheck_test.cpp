/*
 * Walks the privacy step from its first second to the Welcome scene. A fresh install waits a
 * second, asks, and stays on the panel until the player accepts; acceptance starts the adverts and
 * a five-second wait in real time. An accepted install skips the question but keeps both waits.
 * Runs stop just short of each limit and then pass it.
 */
#include "game/startup/PrivacyCheck.h"

#include <gtest/gtest.h>

#include "tests/game/startup/StartupFixture.h"

namespace {

using game::PrivacyCheck;

struct PrivacyCheckTest : test::StartupFixture {
    PrivacyCheck& MakeCheck() {
        engine::Engine::BuildScope scope(engine);
        auto& check = engine.CreateObject("PrivacyCheck").AddComponent<PrivacyCheck>();
        check.PrivacyPanel = Panel("PrivacyPanel");
        check.LoadingPanel = Panel("LoadingPanel");
        return check;
    }
    // Reads the static pointer and not Instance(), which would make a manager merely by being
    // asked. A missing manager or service counts as not started.
    bool AdvertsStarted() const {
        auto* ads = game::AdsManager::instance.get();
        return ads && ads->Service() && ads->Service()->Started();
    }
};

TEST_F(PrivacyCheckTest, AFreshInstallAsksAfterASecondAndGoesOnFiveSecondsAfterAcceptance) {
    Create();
    game::AdsManager::Instance();
    auto& check = MakeCheck();
    Run(0.05);
    EXPECT_EQ(Prefs().GetString("IsPrivacyAccepted"), "No");
    // 0.05 + 0.9 = 0.95 s is still short of the one-second delay; the next 0.1 s passes it.
    Run(0.9);
    EXPECT_FALSE(check.PrivacyPanel->ActiveSelf());
    Run(0.1);
    ASSERT_TRUE(check.PrivacyPanel->ActiveSelf());
    Run(30); // the panel waits for the player
    EXPECT_TRUE(check.PrivacyPanel->ActiveSelf());
    EXPECT_FALSE(AdvertsStarted());

    check.AcceptPrivacyAndProceed();
    EXPECT_EQ(Prefs().GetString("IsPrivacyAccepted"), "Yes");
    EXPECT_FALSE(check.PrivacyPanel->ActiveSelf());
    EXPECT_TRUE(check.LoadingPanel->ActiveSelf());
    engine::SetTimeScale(0); // the wait counts real time
    // The adverts must have started during the wait, before the next scene is asked for at five
    // seconds.
    Run(4.95);
    EXPECT_TRUE(AdvertsStarted());
    EXPECT_EQ(LastLoaded(), "");
    Run(0.1);
    EXPECT_EQ(LastLoaded(), "Welcome"); // build position 1
}

TEST_F(PrivacyCheckTest, OnceAcceptedItShowsOnlyTheLoadingPanelForOnePlusFiveSeconds) {
    Prefs().SetString("IsPrivacyAccepted", "Yes");
    auto& check = MakeCheck();
    // One second and then five make 6 s: nothing is loaded at 5.95 s, and Welcome is at 6.05 s.
    Run(5.95);
    EXPECT_FALSE(check.PrivacyPanel->ActiveSelf());
    EXPECT_TRUE(check.LoadingPanel->ActiveSelf());
    EXPECT_TRUE(AdvertsStarted()); // made on demand: the entry scene's one would have been found
    EXPECT_EQ(LastLoaded(), "");
    Run(0.1);
    EXPECT_EQ(LastLoaded(), "Welcome");
}

TEST_F(PrivacyCheckTest, ThePolicyOpensAsOftenAsAskedAndLeavesThePanelOpen) {
    auto& ads = game::AdsManager::Instance();
    ads.PrivacyPolicyLink = "https://example.org/privacy";
    auto& check = MakeCheck();
    Run(1.1);
    check.ShowPrivacyPolicy();
    // The second call must open the address again, and neither one counts as acceptance.
    check.ShowPrivacyPolicy();
    EXPECT_EQ(engine::platform::Platform::Current().OpenedAddresses(),
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/privacy"}));
    EXPECT_TRUE(check.PrivacyPanel->ActiveSelf());
    EXPECT_EQ(Prefs().GetString("IsPrivacyAccepted"), "No");
}

} // namespace
