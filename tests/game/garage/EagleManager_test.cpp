// The eagle companion: the three-advert unlock through the real advert flow, the panel and its notices
// on the virtual clock, the stored on/off choice that the next scene starts from, and the flight loop.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/prefs/PrefStore.h"
#include "game/garage/EagleControllerHandler.h"
#include "game/garage/EagleManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AudioController.h"
#include "kits/ads/AdNetwork.h"
#include "tests/kits/ads/ServicesWorld.h"

namespace {

using game::EagleManager;

// The whole panel text at a count of three, compared in full on a fresh install and again after
// adverts that gave no reward. Either comparison fails if the count or the wording around it
// moves.
constexpr const char* kWatchThree =
    "WATCH 03 VIDEO ADS TO LET\nTHE EAGLE BE YOUR COMPANION,\nFLY WITH YOUR TRUCKS";

class EagleTest : public ::testing::Test {
protected:
    // The order matters. The shared store is replaced before a panel can read it, and the two unit
    // ids are in the settings before InitializeAdSdk runs. The last step passes the load time by
    // 0.1 s, so the first AdForEagle of a test finds an advert ready.
    EagleTest() {
        game::AudioController::ResetStaticFields();
        engine::prefs::PrefStore::SetShared(std::make_unique<engine::prefs::PrefStore>(world.dir.path()));
        world.Settings().ads.rewardedUnit = "normal-unit";
        world.Settings().ads.rewardedSpecialUnit = "special-unit";
        ads = &game::AdsManager::Instance();
        ads->InitializeAdSdk(true);
        world.Run(world.Settings().ads.loadSeconds + 0.1);
    }
    ~EagleTest() override { game::AudioController::ResetStaticFields(); }

    // The eagle panel as the garage builds it.
    EagleManager& Panel() {
        engine::Engine& e = world.engine;
        engine::Object& holder = e.CreateObject("EagleManager", nullptr, false);
        auto& m = holder.AddComponent<EagleManager>();
        m.EaglePopUp = e.CreateObject("EaglePopUp", nullptr, false);
        m.EagleAdsInfoHolder = e.CreateObject("EagleAdsInfoHolder", &*m.EaglePopUp);
        m.EagleOnOffHolder = e.CreateObject("EagleOnOffHolder", &*m.EaglePopUp);
        m.EagleRemainingAdsText = e.CreateObject("EagleRemainingAdsText").AddComponent<engine::Text>();
        m.EagleOnBtn = e.CreateObject("EagleOnBtn").AddComponent<engine::Button>();
        m.EagleOffBtn = e.CreateObject("EagleOffBtn").AddComponent<engine::Button>();
        m.EagleAdRewardedOrNotPanel = e.CreateObject("EagleAdRewardedOrNotPanel", nullptr, false);
        m.EagleAdRewardedOrNotPanelText =
            e.CreateObject("EagleAdRewardedOrNotPanelText").AddComponent<engine::Text>();
        // One eagle begins shown and the other hidden, so neither EaglesShown nor EaglesHidden can
        // pass until the panel has set both.
        for (int i = 0; i < 2; ++i)
            m.Eagles.push_back(e.CreateObject("Eagle", nullptr, i == 0));
        holder.SetActive(true);
        world.Run(0.05);
        return m;
    }
    // The player presses the watch button and sits through the advert.
    void WatchAdvert(EagleManager& m, kits::ads::AdOutcome outcome) {
        // The outcome has to be chosen before the button press. The run ends 0.1 s after the watch
        // time, so a notice raised by the reward has already used part of its display time when
        // this returns.
        kits::ads::AdNetwork::SetOutcome(outcome);
        m.AdForEagle();
        world.Run(world.Settings().ads.watchSeconds + 0.1);
    }
    // Not the opposite of EaglesHidden: with one eagle on and one off, both answer false, so a
    // half-finished switch fails whichever one a test expects.
    bool EaglesShown(const EagleManager& m) {
        return m.Eagles.at(0)->ActiveSelf() && m.Eagles.at(1)->ActiveSelf();
    }
    bool EaglesHidden(const EagleManager& m) {
        return !m.Eagles.at(0)->ActiveSelf() && !m.Eagles.at(1)->ActiveSelf();
    }
    engine::prefs::PrefStore& Prefs() { return engine::prefs::PrefStore::Shared(); }
    std::string Notice(const EagleManager& m) { return m.EagleAdRewardedOrNotPanelText->text; }

    test::ServicesWorld world;
    game::AdsManager* ads = nullptr;
};

TEST_F(EagleTest, AFreshInstallOffersThreeAdvertsAndNoEagleFlies) {
    EagleManager& m = Panel();
    EXPECT_EQ(Prefs().GetString("IsEagleUnlocked"), "No");
    EXPECT_EQ(Prefs().GetString("EagleOnOff"), "Off");
    EXPECT_EQ(Prefs().GetInt("EagleAdsRemaining"), 3);
    EXPECT_EQ(m.EagleRemainingAdsText->text, kWatchThree);
    EXPECT_TRUE(EaglesHidden(m));
    // The button of the choice in force is the disabled one: with the choice at Off, On can be
    // pressed and Off cannot.
    EXPECT_TRUE(m.EagleOnBtn->Interactable());
    EXPECT_FALSE(m.EagleOffBtn->Interactable());
    // Opening the pop-up also picks its content: the advert offer while the eagle is locked, the
    // on/off switch once it is unlocked.
    m.EaglePopUpOnOff(true);
    EXPECT_TRUE(m.EaglePopUp->ActiveSelf());
    EXPECT_TRUE(m.EagleAdsInfoHolder->ActiveSelf());
    EXPECT_FALSE(m.EagleOnOffHolder->ActiveSelf());
    m.EaglePopUpOnOff(false);
    EXPECT_FALSE(m.EaglePopUp->ActiveSelf());
}

// Follows the count from 3 through 2 and 1 to 0. The first two rewards lower the count and leave
// the pop-up open with the eagles hidden; the third unlocks, switches on and closes the pop-up.
TEST_F(EagleTest, TheThirdRewardUnlocksAndSwitchesTheEagleOnAtOnce) {
    EagleManager& m = Panel();
    m.EaglePopUpOnOff(true);
    const char* remaining[] = {"02", "01"};
    for (const char* left : remaining) {
        WatchAdvert(m, kits::ads::AdOutcome::Rewarded);
        EXPECT_EQ(ads->RewardedAdFor, "Eagle");
        EXPECT_TRUE(m.EagleAdRewardedOrNotPanel->ActiveSelf());
        EXPECT_EQ(Notice(m), std::string(left) + " ADS REMAIN TO UNLOCK EAGLE");
        // Nine characters reach just past the number, as in "WATCH 02 ", so this checks the count
        // without repeating the rest of the text.
        EXPECT_EQ(m.EagleRemainingAdsText->text.substr(0, 9), std::string("WATCH ") + left + " ");
        // With the 0.1 s left over from WatchAdvert this is about 3.15 s after the advert's end,
        // when the notice is gone. RewardedAdFor reads "Eagle" while the notice stands and "None"
        // after it.
        world.Run(3.05);
        EXPECT_FALSE(m.EagleAdRewardedOrNotPanel->ActiveSelf());
        EXPECT_EQ(ads->RewardedAdFor, "None");
        EXPECT_TRUE(m.EaglePopUp->ActiveSelf());
        EXPECT_TRUE(EaglesHidden(m));
        world.Run(2); // the next advert loads
    }
    EXPECT_EQ(Prefs().GetString("IsEagleUnlocked"), "No");

    WatchAdvert(m, kits::ads::AdOutcome::Rewarded);
    EXPECT_EQ(Notice(m), "CONGRATULATIONS. EAGLE IS UNLOCKED. ENJOY DRIVING ALONG YOUR EAGLE");
    EXPECT_EQ(Prefs().GetString("IsEagleUnlocked"), "Yes");
    EXPECT_EQ(Prefs().GetString("EagleOnOff"), "On");
    EXPECT_EQ(Prefs().GetInt("EagleAdsRemaining"), 0);
    // The stored values are checked before this run and the eagles and buttons after it: the
    // record must be right as soon as the reward has arrived, while the panel gets a further
    // quarter second to follow.
    world.Run(0.25);
    EXPECT_TRUE(EaglesShown(m));
    EXPECT_FALSE(m.EaglePopUp->ActiveSelf());
    EXPECT_FALSE(m.EagleOnBtn->Interactable());
    EXPECT_TRUE(m.EagleOffBtn->Interactable());
    EXPECT_TRUE(m.EagleAdRewardedOrNotPanel->ActiveSelf());
    // Counted from the end of the watch time, the notice is checked at about 0.1 + 0.25 + 2.7 =
    // 3.05 s, still up, and at about 3.25 s, gone.
    world.Run(2.7);
    EXPECT_TRUE(m.EagleAdRewardedOrNotPanel->ActiveSelf()); // the congratulation stands for 3 s
    world.Run(0.2);
    EXPECT_FALSE(m.EagleAdRewardedOrNotPanel->ActiveSelf());
    m.EaglePopUpOnOff(true);
    EXPECT_FALSE(m.EagleAdsInfoHolder->ActiveSelf());
    EXPECT_TRUE(m.EagleOnOffHolder->ActiveSelf());
}

TEST_F(EagleTest, AFailedOrSkippedAdvertChangesNoCount) {
    EagleManager& m = Panel();
    // Closed before its end: no reward, and the panel stays as it was.
    WatchAdvert(m, kits::ads::AdOutcome::Skipped);
    EXPECT_FALSE(m.EagleAdRewardedOrNotPanel->ActiveSelf());
    EXPECT_EQ(Prefs().GetInt("EagleAdsRemaining"), 3);
    // No advert to show: the notice says so at once, for 2 s.
    world.SetNetwork(false);
    m.AdForEagle();
    world.Run(0.05);
    EXPECT_EQ(Notice(m), "VIDEO AD NOT AVAILABLE. TRY AGAIN!");
    EXPECT_TRUE(m.EagleAdRewardedOrNotPanel->ActiveSelf());
    // The two checks bracket the 2 s notice: 0.05 + 1.9 = 1.95 s after the press it is still up,
    // and at 2.05 s it is gone.
    world.Run(1.9);
    EXPECT_TRUE(m.EagleAdRewardedOrNotPanel->ActiveSelf());
    world.Run(0.1);
    EXPECT_FALSE(m.EagleAdRewardedOrNotPanel->ActiveSelf());
    EXPECT_EQ(ads->RewardedAdFor, "None");
    // Read after both attempts, so neither the skipped advert nor the missing one has touched the
    // count, the text or the lock.
    EXPECT_EQ(Prefs().GetInt("EagleAdsRemaining"), 3);
    EXPECT_EQ(m.EagleRemainingAdsText->text, kWatchThree);
    EXPECT_EQ(Prefs().GetString("IsEagleUnlocked"), "No");
}

TEST_F(EagleTest, TheStoredChoiceHoldsForTheNextScene) {
    // Both values must be stored before Panel() runs, because the panel takes its starting state
    // from them.
    Prefs().SetString("IsEagleUnlocked", "Yes");
    Prefs().SetString("EagleOnOff", "On");
    EagleManager& first = Panel();
    EXPECT_TRUE(EaglesShown(first));
    // No time is run after the call: the stored choice, both eagles and both buttons have to
    // change within it.
    first.EagleOnOff(false);
    EXPECT_EQ(Prefs().GetString("EagleOnOff"), "Off");
    EXPECT_TRUE(EaglesHidden(first));
    EXPECT_TRUE(first.EagleOnBtn->Interactable());
    EXPECT_FALSE(first.EagleOffBtn->Interactable());

    // A new panel over the same store. It has to hide its own eagles from the stored "Off" alone,
    // since no one has pressed anything on it.
    EagleManager& off = Panel();
    EXPECT_TRUE(EaglesHidden(off));
    off.EagleOnOff(true);
    EXPECT_EQ(Prefs().GetString("EagleOnOff"), "On");
    EagleManager& on = Panel();
    EXPECT_TRUE(EaglesShown(on));
    EXPECT_FALSE(on.EagleOnBtn->Interactable());
}

TEST(EagleFlight, OneBooleanAtATimeInRealTimeRoundAndRound) {
    test::ServicesWorld world;
    engine::Object& eagle = world.engine.CreateObject("EagleBird");
    auto& animator = eagle.AddComponent<engine::Animator>();
    // Each name gets a parameter, a state and a transition that requires that parameter to be
    // true, so the handler has four booleans to switch between.
    for (const char* p : {"Idle1", "Idle", "Idle2", "Run"}) {
        animator.AddParameter(p);
        animator.AddState({p, {}, true});
        animator.AddTransition({"", p, {{p, true}}});
    }
    eagle.AddComponent<game::EagleControllerHandler>();
    world.engine.clock().SetTimeScale(0); // the flight goes on through a pause
    // True when the named boolean is set and the other three are clear, so a flag left over from
    // the previous step fails as surely as a missing one.
    auto only = [&](const char* on) {
        for (const char* p : {"Idle1", "Idle", "Idle2", "Run"})
            if (animator.GetBool(p) != (std::string_view(p) == on)) return false;
        return true;
    };
    // Each entry is a run time and the state expected after it. The checks fall at 0.1, 5.1, 10.1,
    // 18.0, 18.2 and 23.2 s, which puts the changes near 5, 10, 18 and 23 s: Idle2 lasts 8 s, the
    // others 5 s, and a round takes 23 s.
    const std::pair<double, const char*> timeline[] = {{0.1, "Idle1"}, {5.0, "Idle"}, {5.0, "Idle2"},
                                                       {7.9, "Idle2"}, {0.2, "Run"},  {5.0, "Idle1"}};
    for (auto [seconds, state] : timeline) {
        world.Run(seconds);
        EXPECT_TRUE(only(state)) << "at " << world.Now() << " s, expected " << state;
    }
    // Hidden, the model stops; shown again, it carries on from where it was.
    eagle.SetActive(false);
    // Long enough to tell a stopped flight from one that kept counting: with the hidden time
    // included, the next check would come at 43.3 s, which is 20.3 s into a round and so in Run,
    // not Idle1.
    world.Run(20);
    eagle.SetActive(true);
    world.Run(0.1);
    EXPECT_TRUE(only("Idle1"));
    world.Run(5);
    EXPECT_TRUE(only("Idle"));
}

} // namespace
