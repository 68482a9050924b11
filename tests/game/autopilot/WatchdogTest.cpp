#include <gtest/gtest.h>

#include "game/autopilot/Watchdog.h"

namespace {
using game::autopilot::Watchdog;

TEST(Watchdog, CountsOneCollisionPerHitAndGivesUpAtTheFifth) {
    Watchdog w;
    EXPECT_FALSE(w.Collision(0.0, 5)); // a bump
    EXPECT_TRUE(w.Collision(1.0, 20));
    EXPECT_FALSE(w.Collision(1.4, 30)); // the same hit still
    EXPECT_EQ(w.Collisions(), 1);
    for (double t : {2.5, 4.0, 6.0})
        EXPECT_TRUE(w.Collision(t, 15));
    EXPECT_FALSE(w.TooManyCollisions());
    EXPECT_TRUE(w.Collision(8.0, 9));
    EXPECT_TRUE(w.TooManyCollisions());
}

TEST(Watchdog, StuckOnlyAfterLongEnoughWithoutHeadwayWhileMeaningToMove) {
    constexpr double kStep = 0.5;
    Watchdog w;
    w.Restart(100);
    double t = 0;
    // Two metres in 20 s is headway enough; standing on purpose resets the count too.
    for (; t < 40; t += kStep)
        EXPECT_FALSE(w.Progress(100 + float(t) / 10, kStep, true));
    EXPECT_FALSE(w.Progress(104, kStep, false));
    for (t = 0; t < 44; t += kStep)
        EXPECT_FALSE(w.Progress(104, kStep, true)) << t;
    auto stuck = w.Progress(104.5f, 1.5, true);
    ASSERT_TRUE(stuck);
    EXPECT_EQ(*stuck, "stuck: no progress for 45 s");
    // Headway of 2 m starts the count again.
    EXPECT_FALSE(w.Progress(106.6f, kStep, true));
    EXPECT_FALSE(w.Progress(106.6f, 44, true));
}

} // namespace
