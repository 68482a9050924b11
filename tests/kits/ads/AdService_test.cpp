/*
 * Drives a rewarded advert through loading, showing, its countdown and closing, one 1/60 s frame
 * at a time. The usual order is Start, Load, a Run past the load time, then Show, which
 * dereferences the loaded advert and so needs a load that succeeded. Callbacks append strings to a
 * shared list, so one vector comparison checks both which callbacks came and in what order. The
 * network's outcome and the settings are shared state, which ServicesWorld resets for each test.
 */
#include "kits/ads/AdService.h"

#include <gtest/gtest.h>

#include "kits/ads/AdNetwork.h"
#include "tests/kits/ads/ServicesWorld.h"

namespace {

using kits::ads::AdNetwork;
using kits::ads::AdOutcome;
using kits::ads::AdState;
using kits::ads::RewardedAd;

struct AdServiceTest : ::testing::Test {
    test::ServicesWorld world;
    // A reference into the engine that world owns, so world has to be declared first: members are
    // initialised in declaration order.
    kits::ads::AdService& service = world.engine.CreateObject("Ads").AddComponent<kits::ads::AdService>();
    std::shared_ptr<RewardedAd> loaded;
    std::string error;
    int answers = 0;
    std::vector<std::string> events;

    void Start() {
        service.Start([] {});
        world.Run(2 * test::ServicesWorld::kFrame);
    }
    void Load(std::string unit = "unit-1") {
        service.LoadRewarded(std::move(unit), [this](std::shared_ptr<RewardedAd> ad, const std::string& e) {
            // Counting the answers, rather than setting a flag, would expose a callback that runs
            // twice.
            ++answers;
            loaded = std::move(ad);
            error = e;
        });
    }
    void Show() {
        // Both handlers are in place before Show, so a refusal reported at once is recorded too.
        // The reward travels separately, as an argument of Show.
        loaded->onClosed = [this] { events.push_back("closed"); };
        loaded->onFailedToShow = [this](const std::string& why) { events.push_back("failed: " + why); };
        service.Show(loaded, [this] { events.push_back("reward"); });
    }
};

TEST_F(AdServiceTest, LoadsAfterTheLoadTimeInRealTimeEvenWhilePaused) {
    world.Settings().ads.loadSeconds = 1;
    Start();
    world.engine.clock().SetTimeScale(0);
    Load();
    // 0.9 s is 54 frames and the next 0.2 s adds 12, so the checks fall on either side of the
    // one-second load time. With the time scale at zero, only a timer on real time gets there.
    world.Run(0.9);
    EXPECT_EQ(answers, 0);
    world.Run(0.2);
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Unit(), "unit-1");
    EXPECT_TRUE(loaded->CanShow());
}

TEST_F(AdServiceTest, LoadFailsWithAReasonWhenNothingCanBeServed) {
    struct Case {
        const char* name;
        bool start, network;
        AdOutcome outcome;
        std::string unit, reason;
    };
    const Case cases[] = {
        {"not started", false, true, AdOutcome::Rewarded, "u", "not started"},
        {"no unit", true, true, AdOutcome::Rewarded, "", "no advert unit"},
        {"offline", true, false, AdOutcome::Rewarded, "u", "no network"},
        {"no fill", true, true, AdOutcome::Empty, "u", "no fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hides the fixture's world so that each case gets its own engine. Its constructor and
        // destructor also clear the outcome set by the case before.
        test::ServicesWorld world;
        auto& s = world.engine.CreateObject("Ads").AddComponent<kits::ads::AdService>();
        if (c.start) s.Start([] {});
        world.Run(0.1);
        // The network goes down only after the start has had its frames, so the offline case tests
        // the load and not the start.
        world.SetNetwork(c.network);
        AdNetwork::SetOutcome(c.outcome);
        std::string why;
        bool answered = false;
        s.LoadRewarded(c.unit, [&](std::shared_ptr<RewardedAd> ad, const std::string& e) {
            answered = true;
            EXPECT_FALSE(ad);
            why = e;
        });
        world.Run(1.1);
        EXPECT_TRUE(answered);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST_F(AdServiceTest, WatchedAdvertRewardsAtTheEndOfTheCountdownThenCloses) {
    world.Settings().ads.watchSeconds = 5;
    Start();
    Load();
    world.Run(1.1);
    world.engine.clock().SetTimeScale(0); // the countdown is real time too
    Show();
    // Two of the five seconds pass, leaving about 3; the tolerance of 0.05 s is three frames. The
    // later 3.1 s brings the total to 5.1 s, just past the end.
    world.Run(2);
    ASSERT_EQ(service.Showing(), loaded.get());
    EXPECT_EQ(loaded->State(), AdState::Showing);
    EXPECT_NEAR(loaded->RemainingSeconds(), 3, 0.05);
    EXPECT_TRUE(events.empty());
    world.Run(3.1);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_EQ(service.Showing(), nullptr);
    EXPECT_FALSE(loaded->CanShow());
}

TEST_F(AdServiceTest, SkippedAdvertClosesBeforeTheEndWithoutReward) {
    AdNetwork::SetOutcome(AdOutcome::Skipped);
    Start();
    Load();
    world.Run(1.1);
    Show();
    // Half a second is far short of the default five-second countdown, so the close can't come
    // from the countdown running out.
    world.Run(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(loaded->Rewarded());
}

TEST_F(AdServiceTest, EmptyNetworkWithdrawsLoadedAdverts) {
    Start();
    Load();
    world.Run(1.1);
    // The outcome changes after the load succeeded, so CanShow has to follow the network's present
    // state and not just the advert's own.
    AdNetwork::SetOutcome(AdOutcome::Empty);
    EXPECT_FALSE(loaded->CanShow());
    Show();
    world.Run(0.1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("failed", 0), 0u);
}

TEST_F(AdServiceTest, SecondAdvertFailsToShowWhileOneIsOnScreen) {
    Start();
    Load();
    world.Run(1.1);
    // The next load overwrites the fixture's pointer, so the first advert is kept here and swapped
    // back in for Show.
    auto first = loaded;
    Load("unit-2");
    world.Run(1.1);
    auto second = loaded;
    loaded = first;
    Show();
    loaded = second;
    Show();
    // The first advert is still counting down after 0.1 s and has nothing to report, so the single
    // event belongs to the second.
    world.Run(0.1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("another advert"), std::string::npos);
}

TEST_F(AdServiceTest, PlayerClosesTheAdvertAfterTheCountdownOrSkipsIt) {
    AdNetwork::SetPlayerCloses(true);
    world.Settings().ads.watchSeconds = 2;
    Start();
    Load();
    world.Run(1.1);
    auto watched = loaded;
    Show();
    // The two-second countdown is over and the reward given, but with player closing on the advert
    // stays up until CloseShowing.
    world.Run(2.5);
    EXPECT_EQ(watched->State(), AdState::Closable);
    EXPECT_EQ(events, (std::vector<std::string>{"reward"}));
    service.CloseShowing();
    world.Run(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));

    events.clear();
    Load();
    world.Run(1.1);
    Show();
    // Only one of the two seconds has passed, so this close counts as a skip.
    world.Run(1);
    service.CloseShowing();
    world.Run(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(AdServiceTest, AHandlerThatDestroysTheAdvertWhileHearingOfItIsSafe) {
    Start();
    Load();
    world.Run(1.1);
    loaded->onClosed = [this] {
        loaded->Destroy();
        events.push_back("closed");
    };
    // Calls the service directly because the fixture's Show would replace the onClosed handler set
    // above.
    service.Show(loaded, [] {});
    world.Run(6);
    // A single entry shows that Destroy inside the handler doesn't call it again. The fixture's
    // shared pointer keeps the object alive for the state check.
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(loaded->State(), AdState::Destroyed);
}

} // namespace
