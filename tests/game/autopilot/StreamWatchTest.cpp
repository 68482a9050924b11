/*
 * Checks the running totals a StreamWatch keeps of scenery and traffic that come and go. Each
 * Sample compares the engine's objects with those seen before, so the totals change only between
 * samples. The truck is handed in so that obstacles beneath it, such as its trailer, stay
 * uncounted.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/autopilot/StreamWatch.h"
#include "kits/traffic/TrafficObstacle.h"

namespace {
using game::autopilot::StreamWatch;

TEST(StreamWatch, CountsSceneryAndTrafficComingAndGoingButNotTheTruckItself) {
    engine::Engine e;
    engine::Object& truck = e.CreateObject("Truck");
    e.CreateObject("Trailer", &truck).AddComponent<kits::traffic::TrafficObstacle>();
    e.CreateObject("EuropeTraffic"); // not a country's scenery
    engine::Object& holder = e.CreateObject("Roads");
    StreamWatch watch;
    watch.Sample(e, &truck);
    EXPECT_EQ(watch.Counts().sceneryIn, 0);
    EXPECT_EQ(watch.Counts().trafficIn, 0);

    engine::Object& pakistan = e.CreateObject("PakistanCountry");
    engine::Object& car = e.CreateObject("Car", &holder);
    car.AddComponent<kits::traffic::TrafficObstacle>();
    e.CreateObject("Walker", &holder).AddComponent<kits::traffic::TrafficObstacle>();
    watch.Sample(e, &truck);
    watch.Sample(e, &truck); // seen again: no new count
    EXPECT_EQ(watch.Counts().sceneryIn, 1);
    EXPECT_EQ(watch.Counts().trafficIn, 2);

    e.Destroy(pakistan);
    e.Destroy(car);
    // A frame runs first so that both removals are complete when the watch looks again.
    e.Frame(0.02);
    e.CreateObject("IndiaCountry");
    watch.Sample(e, &truck);
    // Totals never go down: Pakistan and India have both arrived, though only India is left.
    EXPECT_EQ(watch.Counts().sceneryIn, 2);
    EXPECT_EQ(watch.Counts().sceneryOut, 1);
    EXPECT_EQ(watch.Counts().trafficIn, 2);
    EXPECT_EQ(watch.Counts().trafficOut, 1);
}

} // namespace
