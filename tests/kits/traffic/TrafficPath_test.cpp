/*
 * Fills lanes with cars through SpawnCars and checks the car budget, the spacing, the order of the
 * hooks and the reuse of pooled cars. Settings and hooks go onto the path before the first
 * SpawnCars, because placement reads them. The hooks write into a shared call log, and cars are
 * numbered by address, so a test can match log lines to cars. Later steps switch traffic off and
 * on, destroy a car or let one run off the end, then compare the log and the counts with what was
 * there before.
 */
#include "kits/traffic/TrafficPath.h"

#include <map>

#include "engine/physics/Rigidbody.h"
#include "kits/traffic/CarDriver.h"
#include "tests/kits/traffic/TrafficWorld.h"

namespace {

using engine::Object;
using kits::traffic::CarDriver;
using kits::traffic::TrafficPath;

// The values keep the order of Cars(), which runs from the rearmost car forwards; the spacing
// check subtracts neighbours and relies on that.
std::vector<float> distances(const TrafficPath& path) {
    std::vector<float> out;
    for (const CarDriver* car : path.Cars())
        out.push_back(car->Distance());
    return out;
}

struct Spawning : test::TrafficWorld {
    // What the game's hooks saw, in order: "sleep <car>" / "setup <car>", <car> the order it was built.
    std::vector<std::string> calls;
    std::map<const Object*, int> ids;

    // The driver's state tells the two hooks apart: it is not yet set up in the first and is set
    // up in the second. The lambdas hold the fixture's this pointer, so the path must not call
    // them after the fixture is gone.
    void Hook(TrafficPath& path) {
        path.settings.sleep = [this](Object& car) {
            EXPECT_FALSE(car.GetComponent<CarDriver>()->IsSetUp()) << "set up before its sleep hook";
            calls.push_back("sleep " + id(car));
        };
        path.settings.setUp = [this](Object& car) {
            EXPECT_TRUE(car.GetComponent<CarDriver>()->IsSetUp());
            calls.push_back("setup " + id(car));
        };
    }
    std::string id(const Object& car) {
        // For a car already in the map, emplace changes nothing and returns its old number; a new
        // car gets the current size, so numbers run 0, 1, 2.
        auto [it, fresh] = ids.emplace(&car, static_cast<int>(ids.size()));
        return std::to_string(it->second);
    }
};

TEST_F(Spawning, PlacesTheBudgetSpacedAlongTheLaneAndHooksEachCarOnceBeforeItIsSetUp) {
    TrafficPath& path = Route("PakistanIndia", Straight(600, 60), false, 6);
    path.settings.minSpacing = 40;
    path.settings.maxSpacing = 60;
    Hook(path);
    path.SpawnCars();

    ASSERT_EQ(path.CarCount(), 6u);
    std::vector<std::string> expected;
    for (CarDriver* car : path.Cars()) {
        // A car that no hook saw would get a fresh number here, and its two expected lines would
        // be absent from the log.
        std::string name = id(car->object());
        expected.insert(expected.end(), {"sleep " + name, "setup " + name});
    }
    std::sort(expected.begin(), expected.end());
    auto sorted = calls;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected); // every car once, nothing else
    // Both prefixes, "sleep " and "setup ", are six characters long, so substr(6) leaves just the
    // car's number.
    for (std::size_t i = 0; i + 1 < calls.size(); i += 2)
        EXPECT_EQ(calls[i].substr(6), calls[i + 1].substr(6)) << "sleep then set-up, car by car";

    auto placed = distances(path);
    for (std::size_t i = 0; i + 1 < placed.size(); ++i)
        EXPECT_GE(placed[i + 1] - placed[i], 40.0f - 1e-3f);
    for (CarDriver* car : path.Cars()) {
        EXPECT_EQ(car->object().Parent(), &path.object());
        EXPECT_NEAR(car->object().Position().z, car->Distance(), 1e-3f);
        EXPECT_NEAR(car->SpeedKmh(), 60.0f, 1e-3f);
    }

    path.SpawnCars(); // the budget is full: nothing more
    EXPECT_EQ(path.CarCount(), 6u);
    EXPECT_EQ(calls.size(), 12u);
    EXPECT_EQ(path.CarsBuilt(), 6);
}

TEST_F(Spawning, TheSameSeedPlacesTheSameCars) {
    auto layout = [](std::uint64_t seed) {
        // Each layout gets its own engine, seeded before any car is placed, so no random state
        // carries over. Only plain floats leave the lambda, as the cars die with the engine.
        engine::Engine e;
        engine::PhysicsWorld w{e};
        e.random().Seed(seed);
        auto& path = e.CreateObject("Route").AddComponent<TrafficPath>();
        path.SetWaypoints(Straight(2000, 80), false);
        path.settings.cars = 10;
        path.SpawnCars();
        return distances(path);
    };
    EXPECT_EQ(layout(11), layout(11));
    EXPECT_NE(layout(11), layout(12));
}

TEST_F(Spawning, SwitchingOffPoolsTheCarsAndSwitchingOnReusesThem) {
    TrafficPath& path = Route(
        "IranEgypt", {{{0, 0, 0}, 50}, {{0, 0, 100}, 50}, {{100, 0, 100}, 50}, {{100, 0, 0}, 50}}, true, 5);
    path.settings.minSpacing = path.settings.maxSpacing = 30;
    Hook(path);
    path.SpawnCars();
    ASSERT_EQ(path.CarCount(), 5u);
    Run(1.0);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Switching off empties Cars(), so the references are taken first to keep hold of the same
        // objects.
        std::vector<engine::Ref<Object>> cars;
        for (CarDriver* car : path.Cars())
            cars.emplace_back(car->object());
        calls.clear();
        path.SetTrafficOn(false);
        EXPECT_FALSE(path.TrafficOn());
        EXPECT_EQ(path.CarCount(), 0u);
        EXPECT_EQ(path.PooledCount(), 5u);
        std::vector<glm::vec3> parked;
        for (auto& car : cars) {
            EXPECT_FALSE(car->ActiveSelf());
            EXPECT_FALSE(car->GetComponent<CarDriver>()->IsSetUp());
            parked.push_back(car->Position());
        }
        Run(2.0);
        EXPECT_TRUE(calls.empty()) << "no hook on a pooled car";
        for (std::size_t i = 0; i < cars.size(); ++i)
            EXPECT_EQ(cars[i]->Position(), parked[i]) << "a pooled car does not drive";

        path.SetTrafficOn(true);
        EXPECT_EQ(path.CarCount(), 5u);
        EXPECT_EQ(path.PooledCount(), 0u);
        // Five reused cars at two hooks each make ten calls, while CarsBuilt stays at 5 because
        // none was created.
        EXPECT_EQ(calls.size(), 10u);
        EXPECT_EQ(path.CarsBuilt(), 5);
        EXPECT_EQ(path.object().ChildCount(), 5u);
        Run(1.0);
    }
}

TEST_F(Spawning, ACarTheGameDestroysDropsOutAndSpawningAgainFillsTheBudget) {
    TrafficPath& path = Route("ChinaRussia", Straight(800, 50), false, 4);
    path.settings.minSpacing = path.settings.maxSpacing = 40;
    path.SpawnCars();
    ASSERT_EQ(path.CarCount(), 4u);
    CarDriver* middle = path.Cars().at(1);
    CarDriver* next = path.Cars().at(2);
    // The middle car's raw pointer must not be followed after Destroy; the test reaches the
    // changed link through the car behind instead.
    engine::Ref<CarDriver> behind = path.Cars().at(0);
    EXPECT_EQ(behind->Ahead(), middle);
    engine.Destroy(middle->object()); // the traffic-toggle volume left it
    Run(1.0);
    EXPECT_EQ(path.CarCount(), 3u);
    EXPECT_EQ(behind->Ahead(), next);
    path.SpawnCars();
    EXPECT_EQ(path.CarCount(), 4u);
    // The destroyed car did not go to the pool, so its replacement is a new build: 4 + 1 = 5.
    EXPECT_EQ(path.CarsBuilt(), 5);
}

TEST_F(Spawning, ACarAtTheEndOfAnOpenLaneIsPlacedAgainAtTheStart) {
    TrafficPath& path = Route("EgyptTurkey", Straight(120, 72), false, 1);
    path.settings.minSpacing = path.settings.maxSpacing = 1;
    Hook(path);
    path.SpawnCars();
    CarDriver& car = *path.Cars().at(0);
    float furthest = 0;
    // 72 km/h is 20 m/s, so 8 s covers about 160 m: past the 120 m end and roughly 40 m into a
    // second trip. The maximum is tracked because the final distance alone would not show that the
    // end was reached.
    Run(8.0, [&] { furthest = std::max(furthest, car.Distance()); });
    EXPECT_GT(furthest, 110.0f);
    EXPECT_LT(car.Distance(), 60.0f); // back from the start
    std::vector<std::string> twice = {"sleep 0", "setup 0", "sleep 0", "setup 0"};
    EXPECT_EQ(calls, twice) << "both places that put a car on the lane hook it";
    EXPECT_TRUE(car.IsSetUp());
    EXPECT_EQ(path.CarsBuilt(), 1);
}

} // namespace
