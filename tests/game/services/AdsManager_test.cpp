/*
 * Drives the advert manager through whole rounds of loading, showing and rewarding inside a
 * simulated engine, with time moved on by hand through the world's Run. A test names a purpose in
 * RewardedAdFor, shows an advert and lets frames pass; the outcome then reaches a fake handler,
 * which writes the operation and result into a journal shared by the fixture. Rewards are also
 * read back from the analytics event file. Other tests cover singleton lifetime, retry spacing,
 * the no-internet popup, the privacy link and consent flags.
 */
#include "game/services/AdsManager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "game/services/AnalyticsManager.h"
#include "game/services/PrivacyHandler.h"
#include "game/services/RewardedAdHandler.h"
#include "kits/ads/AdNetwork.h"
#include "tests/kits/ads/ServicesWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using game::AdsManager;
using kits::ads::AdNetwork;
using kits::ads::AdOutcome;

using Journal = std::vector<std::string>;

// Stand-ins for the scene controllers that handle advert outcomes; the manager finds them by class name.
struct FakeHandler : engine::Component, game::RewardedAdHandler {
    // The handler keeps a reference to the journal, so handlers of different classes, or one made
    // anew after a scene change, add to the same list in the order they are called.
    explicit FakeHandler(Journal& journal) : journal(journal) {}
    void RunRewardedAdOperation(std::string_view operation, bool result) override {
        journal.push_back(std::string(operation) + (result ? " true" : " false"));
    }
    Journal& journal;
};
// The three subclasses add no behaviour; they exist to give the manager distinct class names to
// look up.
struct GamePlayUIController : FakeHandler {
    using FakeHandler::FakeHandler;
};
struct EagleManager : FakeHandler {
    using FakeHandler::FakeHandler;
};
struct PlayController : FakeHandler {
    using FakeHandler::FakeHandler;
};

struct AdsManagerTest : ::testing::Test {
    test::ServicesWorld world;
    Journal journal;

    // The settings are filled in before a test body first asks for the manager, which takes its
    // privacy link from them.
    AdsManagerTest() {
        world.Settings().ads.rewardedUnit = "normal-unit";
        world.Settings().ads.rewardedSpecialUnit = "special-unit";
        world.Settings().ads.privacyPolicy = "https://example.org/privacy";
    }
    template <typename Handler> Handler& AddHandler() {
        return world.engine.CreateObject("Handler").AddComponent<Handler>(journal);
    }
    // Runs slightly longer than one load time, so that both kinds of advert have either loaded or
    // failed once on return.
    AdsManager& Started() {
        AdsManager& ads = AdsManager::Instance();
        ads.InitializeAdSdk(true);
        world.Run(world.Settings().ads.loadSeconds + 0.1);
        return ads;
    }
    // Reads one JSON object per line and keeps the event names in the order written. The file is
    // read from the start at each call, and a missing file gives an empty list.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(world.dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        return names;
    }
};

template <typename T> struct SingletonTest : ::testing::Test {};
using Managers = ::testing::Types<game::AdsManager, game::AnalyticsManager>;
TYPED_TEST_SUITE(SingletonTest, Managers);

// Scene "First" creates nothing, so Instance() has to make the object itself and name it after the
// type. Scene "Second" then brings its own copy on an object called "Copy", and that object must
// go while the first one stays.
TYPED_TEST(SingletonTest, OneLiveCopySurvivesSceneChangesAndLaterCopiesGo) {
    test::ServicesWorld world;
    world.engine.RegisterScene("First", 0, [](engine::Engine&) {});
    world.engine.RegisterScene(
        "Second", 1, [](engine::Engine& e) { e.CreateObject("Copy").template AddComponent<TypeParam>(); });
    world.engine.LoadSceneNow("First");
    TypeParam& first = TypeParam::Instance();
    EXPECT_EQ(&TypeParam::Instance(), &first);
    EXPECT_EQ(first.object().Name(), engine::ShortTypeName(typeid(TypeParam)));
    world.engine.LoadSceneNow("Second");
    world.Run(0.1);
    // The field is read directly because Instance() can create an object, which would hide the
    // loss of the first one.
    EXPECT_EQ(TypeParam::instance.get(), &first);
    EXPECT_EQ(world.engine.FindComponents<TypeParam>().size(), 1u);
    EXPECT_EQ(world.engine.Find("Copy"), nullptr);
}

// Each purpose is tried with both results. All handlers share one journal, so comparing the whole
// journal also catches an outcome delivered twice or to a second handler.
TEST_F(AdsManagerTest, OutcomesGoToTheHandlerOfTheirPurpose) {
    AddHandler<GamePlayUIController>();
    AddHandler<EagleManager>();
    AddHandler<PlayController>();
    // Analytics drops events until its service is ready, so it is started and given a moment here;
    // otherwise the first rewards would be missing from the count below.
    game::AnalyticsManager::Instance();
    world.Run(0.1);
    AdsManager& ads = AdsManager::Instance();
    struct Case {
        const char* purpose;
        const char* heard; // "" for nobody
    };
    // The last three rows expect silence: an explicit "None", an empty purpose, and a known
    // purpose in the wrong case, since matching is case-sensitive.
    const Case cases[] = {
        {"MainFreeCash", "FreeGoldRewardedOrNot"},
        {"UnlockCountry", "CountryUnlockedOrNot"},
        {"UnlockCargoJob", "CargoJobUnlockedOrNot"},
        {"Eagle", "EagleRewardedOrNotCo"},
        {"PlayFreeCash", "FreeGoldRewardedOrNot"},
        {"CutDistance", "CutDistanceOrNot"},
        {"TollGateTax", "TollGateTaxPaidOrNotCo"},
        {"None", ""},
        {"", ""},
        {"tollgatetax", ""},
    };
    for (const Case& c : cases) {
        for (bool result : {true, false}) {
            SCOPED_TRACE(std::string(c.purpose) + (result ? " true" : " false"));
            journal.clear();
            ads.RewardedAdFor = c.purpose;
            ads.RewardedVideoAdResult(result);
            Journal expected;
            if (*c.heard) expected.push_back(std::string(c.heard) + (result ? " true" : " false"));
            EXPECT_EQ(journal, expected);
        }
    }
    // A reward is counted whatever the purpose; a refusal is not.
    auto events = Events();
    // Ten purposes with two results each make twenty calls, but only the ten true ones leave an
    // event. Event 7 therefore belongs to the eighth row, "None", which has no handler and is
    // still counted.
    EXPECT_EQ(events.size(), std::size(cases));
    EXPECT_EQ(events.at(0), "rewarded_ad_watched_for_MainFreeCash");
    EXPECT_EQ(events.at(7), "rewarded_ad_watched_for_None");
}

TEST_F(AdsManagerTest, FailedLoadsBackOffInGameTimeAndASuccessResetsTheSpacing) {
    // With no load time a request fails almost at once, so the gap between two failures is the
    // retry delay alone.
    world.Settings().ads.loadSeconds = 0;
    AdNetwork::SetOutcome(AdOutcome::Empty);
    AdsManager& ads = AdsManager::Instance();
    ads.RewardedSpecialAdId.clear(); // only the normal kind is watched here
    ads.InitializeAdSdk(true);
    std::vector<double> failures;
    // Steps one frame at a time and notes the time whenever the attempt counter rises; a reset to
    // 0 is not taken for a failure. Now() must keep advancing at time scale 0, or the paused run
    // below would not end.
    auto runWatching = [&](double seconds) {
        for (double end = world.Now() + seconds; world.Now() < end;) {
            int before = ads.ReloadRewardedAdAttempts;
            world.Run(test::ServicesWorld::kFrame);
            if (ads.ReloadRewardedAdAttempts > before) failures.push_back(world.Now());
        }
    };
    // The first failure comes at about 0 s and the next ones at 2, 6, 14, 30, 62, 126 and 190 s.
    // That makes eight within 191 s, with the delay doubling up to 64 s and then staying there.
    runWatching(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    ASSERT_EQ(failures.size(), 8u);
    const double spacing[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < std::size(spacing); ++i)
        EXPECT_NEAR(failures.at(i + 1) - failures.at(i), spacing[i], 0.05) << "after failure " << i + 1;

    // Paused, the pending retry waits.
    world.engine.clock().SetTimeScale(0);
    runWatching(70);
    EXPECT_EQ(failures.size(), 8u);
    world.engine.clock().SetTimeScale(1);

    AdNetwork::SetOutcome(AdOutcome::Skipped);
    // About 1 s of the last 64 s delay had passed before the pause, so some 63 s remain and 65 s
    // is enough to reach the retry.
    runWatching(65);
    ASSERT_TRUE(ads.IsRewardedAdReadyToShow());
    EXPECT_EQ(ads.ReloadRewardedAdAttempts, 0);

    // The next failure waits 2 s again: show (closed early), and the reload after it finds nothing.
    failures.clear();
    ads.ShowRewardedVideoAd(true);
    // Set after the show call, so that the loaded advert still appears and it is the following
    // reload that comes back empty.
    AdNetwork::SetOutcome(AdOutcome::Empty);
    runWatching(3);
    // One failure is the reload after closing, the other its retry 2 s later. Without the reset
    // the retry would lie 64 s away, far outside these 3 s.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NEAR(failures.at(1) - failures.at(0), 2, 0.05);
}

TEST_F(AdsManagerTest, TheSpecialAdvertIsShownFirstAndTheNormalOneStandsIn) {
    AddHandler<GamePlayUIController>();
    world.engine.clock().SetTimeScale(0); // adverts load while the game stands still
    AdsManager& ads = Started();
    ASSERT_TRUE(ads.IsRewardedSpecialAdReadyToShow());
    ASSERT_TRUE(ads.IsRewardedAdReadyToShow());
    ads.RewardedAdFor = "MainFreeCash";
    ads.ShowRewardedVideoAd(true);
    world.Run(0.1);
    EXPECT_EQ(ads.Service()->Showing(), ads.rewardedSpecialAd.get());
    // Together with the 0.1 s above this is long enough for the advert to finish and pay out, yet
    // too short for its replacement to load, which the next part depends on.
    world.Run(5.1);
    EXPECT_EQ(journal, (Journal{"FreeGoldRewardedOrNot true"}));

    // The special kind is reloading now: the normal one is shown, and its reward counts the same.
    journal.clear();
    ASSERT_FALSE(ads.IsRewardedSpecialAdReadyToShow());
    ads.ShowRewardedVideoAd(true);
    world.Run(0.1);
    EXPECT_EQ(ads.Service()->Showing(), ads.rewardedAd.get());
    world.Run(5.1);
    EXPECT_EQ(journal, (Journal{"FreeGoldRewardedOrNot true"}));
}

TEST_F(AdsManagerTest, WithoutANetworkTheFeatureHearsNoAtOnceAndBothKindsAreAskedForAgain) {
    AddHandler<GamePlayUIController>();
    world.SetNetwork(false);
    AdsManager& ads = Started(); // both loads fail; the retries are 2 s away
    ASSERT_EQ(ads.ReloadRewardedAdAttempts, 1);
    ASSERT_EQ(ads.ReloadRewardedSpecialAdAttempts, 1);
    world.Run(0.5);
    ads.RewardedAdFor = "UnlockCountry";
    ads.ShowRewardedVideoAd(true);
    // No frame runs between the show call and this check, so the refusal has to be delivered
    // inside the call itself.
    EXPECT_EQ(journal, (Journal{"CountryUnlockedOrNot false"}));
    world.SetNetwork(true);
    world.Run(1.1); // one load time, well before the scheduled retries
    EXPECT_TRUE(ads.IsRewardedAdReadyToShow());
    EXPECT_TRUE(ads.IsRewardedSpecialAdReadyToShow());
}

// Both show calls come before any frame passes. The second finds the special advert taken and
// falls back to the normal one, which cannot open, so the feature hears a refusal while the first
// advert is still playing.
TEST_F(AdsManagerTest, AnAdvertThatFailsToShowReportsNoAndReloadsItsKind) {
    AddHandler<PlayController>();
    AdsManager& ads = Started();
    ads.RewardedAdFor = "CutDistance";
    ads.ShowRewardedVideoAd(true); // the special one goes on screen
    ads.ShowRewardedVideoAd(true); // the normal one cannot while it is there
    world.Run(0.1);
    EXPECT_EQ(journal, (Journal{"CutDistanceOrNot false"}));
    // The failed advert is let go rather than kept for another try; a fresh one takes its place
    // after one load time.
    EXPECT_FALSE(ads.rewardedAd);
    world.Run(1.1);
    EXPECT_TRUE(ads.IsRewardedAdReadyToShow());
    // This brings the total to 5.2 s, when the special advert finishes and reports its own reward
    // under the same purpose.
    world.Run(4);
    EXPECT_EQ(journal, (Journal{"CutDistanceOrNot false", "CutDistanceOrNot true"}));
}

// The handler belongs to the scene and goes with it, while the manager and the running advert
// carry on. The reward then finds nobody to tell, which must neither fail nor stop the reload.
TEST_F(AdsManagerTest, AnOutcomeAfterItsSceneIsLeftIsDropped) {
    world.engine.RegisterScene("PlayMode", 0, [this](engine::Engine& e) {
        e.CreateObject("Play").AddComponent<PlayController>(journal);
    });
    world.engine.RegisterScene("GamePlay", 1, [](engine::Engine&) {});
    world.engine.LoadSceneNow("PlayMode");
    AdsManager& ads = Started();
    ads.RewardedAdFor = "TollGateTax";
    ads.ShowRewardedVideoAd(true);
    world.Run(1);
    world.engine.LoadScene("GamePlay");
    world.Run(5);
    EXPECT_TRUE(journal.empty());
    world.Run(1.1);
    EXPECT_TRUE(ads.IsRewardedSpecialAdReadyToShow()); // the closed advert was replaced as usual

    world.engine.LoadSceneNow("PlayMode");
    // RewardedAdFor still holds "TollGateTax" from before. The single entry expected below shows
    // that the new handler hears this advert's reward and not the dropped one as well.
    ads.ShowRewardedVideoAd(true);
    world.Run(5.2);
    EXPECT_EQ(journal, (Journal{"TollGateTaxPaidOrNotCo true"}));
}

TEST_F(AdsManagerTest, NoInternetHoldsTheGameBehindThePopupUntilTheNetworkReturns) {
    AdsManager& ads = AdsManager::Instance();
    engine::Object& popup = world.engine.CreateObject("NoInternetPopup", &ads.object(), false);
    ads.NoInternetPopup = popup;
    // A scale other than 1 shows that the routine puts back the value it found instead of simply
    // setting normal speed.
    world.engine.clock().SetTimeScale(0.5);
    ads.StartRoutine("CheckInternetConnectionCo", ads.CheckInternetConnectionCo());
    EXPECT_FALSE(popup.ActiveSelf()); // online: nothing happens

    world.SetNetwork(false);
    ads.StartRoutine("CheckInternetConnectionCo", ads.CheckInternetConnectionCo());
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_EQ(world.engine.clock().TimeScale(), 0);
    // Game time stands still here, so the routine has to keep checking the network without relying
    // on it.
    world.Run(3);
    EXPECT_TRUE(popup.ActiveSelf());
    world.SetNetwork(true);
    world.Run(0.1);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(world.engine.clock().TimeScale(), 0.5);
}

TEST_F(AdsManagerTest, PrivacyPolicyAndTheContinuationHook) {
    AdsManager& ads = AdsManager::Instance();
    EXPECT_EQ(ads.PrivacyPolicyLink, "https://example.org/privacy");
    ads.ShowPrivacyPolicy();
    EXPECT_EQ(world.Platform().LastOpenedAddress(), "https://example.org/privacy");
    EXPECT_TRUE(world.Platform().KeepScreenAwake());

    EXPECT_FALSE(ads.MoveOnAfterAd());
    ads.ShowInterstitial(true);
    EXPECT_TRUE(ads.MoveOnAfterAd());

    test::LogCapture log;
    // With no link the call must open nothing, so the count stays at the one address from above,
    // and the log must name the setting concerned.
    ads.PrivacyPolicyLink.clear();
    ads.ShowPrivacyPolicy();
    EXPECT_EQ(world.Platform().OpenedAddresses().size(), 1u);
    EXPECT_TRUE(log.Contains("privacy_policy"));
}

TEST_F(AdsManagerTest, APrivacyHandlerMakesItsButtonOpenThePolicy) {
    engine::Object& object = world.engine.CreateObject("PrivacyBtn");
    auto& button = object.AddComponent<engine::Button>();
    auto& handler = object.AddComponent<game::PrivacyHandler>();
    // The handler is given no button by hand; within this frame it finds the one on its own object
    // and binds the click by class and method name.
    world.Run(test::ServicesWorld::kFrame);
    EXPECT_EQ(handler.PrivacyPolicyBtn.get(), &button);
    EXPECT_TRUE(button.HasBinding("AdsManager", "ShowPrivacyPolicy", std::nullopt));
    ASSERT_TRUE(button.Click());
    ASSERT_TRUE(button.Click()); // as often as the player likes
    EXPECT_EQ(world.Platform().OpenedAddresses(),
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/privacy"}));
}

TEST_F(AdsManagerTest, ConsentFollowsThePlayersChoice) {
    using kits::ads::MediationNetwork;
    for (bool allowed : {true, false}) {
        // This world hides the fixture's, giving each choice its own manager, so that the second
        // pass does not start from consent already passed on.
        test::ServicesWorld world;
        AdsManager& ads = AdsManager::Instance();
        ads.InitializeAdSdk(allowed);
        const auto& service = *ads.Service();
        EXPECT_EQ(service.Consent(MediationNetwork::First).flags.at("user_consent"), allowed);
        // This flag has the opposite sense to the others: allowing consent must turn it off.
        EXPECT_EQ(service.Consent(MediationNetwork::First).flags.at("do_not_sell"), !allowed);
        EXPECT_EQ(service.Consent(MediationNetwork::Second).flags.at("gdpr"), allowed);
        EXPECT_EQ(service.Consent(MediationNetwork::Second).consentTextVersion, "v1.0.0");
        EXPECT_EQ(service.Consent(MediationNetwork::Third).flags.at("privacy.consent"), allowed);
        EXPECT_EQ(service.GetRequestConfiguration().maxContentRating,
                  kits::ads::ContentRating::MatureAudience);
    }
}

} // namespace
