/*
 * Puts an AdService and a HouseAdvertView on one object, loads and shows an advert, then presses
 * the close button as a player would. The test never connects the two components itself: the view
 * has to notice the showing advert during the engine's frames, and the click has to reach the
 * service.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindButton.h"
#include "engine/ui/Text.h"
#include "kits/ads/AdNetwork.h"
#include "kits/ads/AdService.h"
#include "kits/ads/HouseAdvertView.h"
#include "kits/ads/RewardedAd.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The house advert draws the advert on screen and its close button ends it early without a reward.
TEST(HouseAdvertView, ShowsTheCountdownAndClosingEarlyGivesNoReward) {
    engine::Engine engine;
    // These switches are static and outlive the engine, so they are set before use and put back at
    // the end.
    kits::ads::AdNetwork::SetPlayerCloses(true);
    kits::ads::AdNetwork::SetOutcome(kits::ads::AdOutcome::Rewarded);
    engine::Object& holder = engine.CreateObject("Ads");
    auto& service = holder.AddComponent<kits::ads::AdService>();
    holder.AddComponent<kits::ads::HouseAdvertView>();
    std::shared_ptr<kits::ads::RewardedAd> loaded;
    service.Start([] {});
    for (int i = 0; i < 5; ++i)
        engine.Frame(kFrame);
    service.LoadRewarded("unit",
                         [&](std::shared_ptr<kits::ads::RewardedAd> ad, const std::string&) { loaded = ad; });
    // Waits at most 600 frames, ten seconds, and stops as soon as the advert arrives.
    for (int i = 0; i < 600 && !loaded; ++i)
        engine.Frame(kFrame);
    ASSERT_TRUE(loaded);
    bool rewarded = false;
    service.Show(loaded, [&] { rewarded = true; });
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    engine::Object* overlay = holder.FindChild("HouseAdvert");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveInHierarchy());
    auto* countdown = overlay->FindChild("AdCountdown")->GetComponent<engine::Text>();
    EXPECT_NE(countdown->text.find("Reward in"), std::string::npos) << countdown->text;
    engine::Button* close = engine::FindButton(engine, "HouseAdvertView", "OnClose");
    ASSERT_NE(close, nullptr);
    close->Click();
    for (int i = 0; i < 30; ++i)
        engine.Frame(kFrame);
    EXPECT_FALSE(rewarded);
    // The overlay is hidden rather than destroyed, which is why the pointer found earlier can
    // still be read.
    EXPECT_FALSE(overlay->ActiveSelf());
    kits::ads::AdNetwork::SetPlayerCloses(false);
    kits::ads::AdNetwork::ClearOutcome();
}

} // namespace
