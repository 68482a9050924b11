// Route activation of roads and traffic, the traffic cars' sleep and wake, the roadside toggles and
// the scenery chunks, on the engine's virtual clock. Trigger contacts are reported to the components
// as the physics would, by a volume carrying the tag that matters.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/streaming/EnvToggle.h"
#include "game/world/streaming/ObjectsToggle.h"
#include "game/world/streaming/RoadActivation.h"
#include "game/world/streaming/RoadConstructionToggle.h"
#include "game/world/streaming/TrafficActivation.h"
#include "game/world/streaming/TrafficToggle.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/CarWheels.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/traffic/TrafficPath.h"

namespace {

using engine::Object;
using Names = std::set<std::string>;

constexpr double kFrame = 1.0 / 60.0;
// Two entries per link, one for either direction of travel.
const char* const kPieces[] = {"PakistanIndia", "IndiaPakistan", "PakistanChina", "ChinaPakistan",
                               "ChinaRussia",   "RussiaChina",   "IranEgypt",     "EgyptIran",
                               "PakistanIran",  "IranPakistan"};
const char* const kCountries[] = {"Pakistan", "India", "China", "Russia", "Iran", "Egypt"};

// Builders for small road and traffic roots over the names above. Each call makes a fresh root, so
// a test can run several journeys without one journey's switched-on roads showing up in the next.
// The empty scene is loaded first, so the objects are created with a scene in place.
class Streaming : public ::testing::Test {
protected:
    Streaming() {
        engine.RegisterScene("Empty", 0, [](engine::Engine&) {});
        engine.LoadSceneNow("Empty");
    }

    // The road root as the templates author it: every road off, each with a first child, also off.
    game::RoadActivation& roads() {
        Object& root = engine.CreateObject("Road");
        auto& activation = root.AddComponent<game::RoadActivation>();
        auto add = [&](const char* name) {
            // Created switched off, like the two children below. Activation has to switch on both
            // the road and its first child, and the second child is there to catch a call that
            // switches on too much.
            Object& road = engine.CreateObject(name, &root, false);
            engine.CreateObject("Road", &road, false);
            engine.CreateObject("Second", &road, false);
            activation.Roads.emplace_back(road);
        };
        for (const char* n : kCountries)
            add(n);
        for (const char* n : kPieces)
            add(n);
        return activation;
    }

    // Two lanes per piece, as the traffic template has four.
    game::TrafficActivation& traffic() {
        Object& root = engine.CreateObject("Traffic");
        auto& activation = root.AddComponent<game::TrafficActivation>();
        for (const char* n : kPieces)
            for (int lane = 0; lane < 2; ++lane) {
                // Both lanes carry the same name, so a lookup that stopped at the first match
                // would leave the second lane empty.
                Object& route = engine.CreateObject(n, &root, false);
                auto& path = route.AddComponent<kits::traffic::TrafficPath>();
                // With one car per lane, the number built tells whether the lane was spawned, and
                // whether it was spawned once.
                path.settings.cars = 1;
                path.SetWaypoints({{{0, 0, 0}}, {{0, 0, 500}}}, false);
                activation.TrafficRoutes.emplace_back(route);
            }
        return activation;
    }

    // Collects the names of the active roads and, on the way, checks the children of those roads,
    // so calling it is itself an assertion.
    static Names switchedOn(const game::RoadActivation& a) {
        Names on;
        for (const auto& road : a.Roads)
            if (road->ActiveSelf()) {
                on.insert(road->Name());
                EXPECT_TRUE(road->Child(0).ActiveSelf()) << road->Name() << "'s first child";
                EXPECT_FALSE(road->Child(1).ActiveSelf()) << road->Name() << "'s second child";
            }
        return on;
    }

    // How often each route name was spawned (its lanes have cars).
    static std::vector<std::string> spawned(const game::TrafficActivation& a) {
        // A list rather than a set, so that two lanes of one name count twice. It is sorted so the
        // result does not depend on the order of the routes.
        std::vector<std::string> out;
        for (const auto& route : a.TrafficRoutes) {
            // An empty reference can stand in the list; one test appends one on purpose.
            if (!route) continue;
            auto* path = route->GetComponent<kits::traffic::TrafficPath>();
            if (path->TrafficOn()) {
                EXPECT_TRUE(route->ActiveSelf());
                out.push_back(route->Name());
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // A trigger box with a tag. The tests hand its collider straight to the component's enter and
    // exit methods, so where it stands and how large it is do not matter.
    Object& volume(const char* tag) {
        Object& v = engine.CreateObject(std::string(tag) + "Volume");
        v.SetTag(tag);
        auto& box = v.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        return v;
    }
    engine::Collider& collider(Object& v) { return *v.GetComponent<engine::BoxCollider>(); }

    engine::Engine engine;
};

TEST_F(Streaming, RoutesSwitchOnExactlyTheirRoadsWithTheirFirstChild) {
    const struct {
        const char* from;
        const char* to;
        Names roads;
    } cases[] = {
        {"Pakistan", "India", {"Pakistan", "India", "PakistanIndia", "IndiaPakistan"}},
        {"Iran", "Egypt", {"Iran", "Egypt", "IranEgypt", "EgyptIran"}},
        {"Egypt", "Iran", {"Iran", "Egypt", "IranEgypt", "EgyptIran"}},
        // The country passed through keeps its own roads off.
        {"Russia",
         "Pakistan",
         {"Russia", "Pakistan", "ChinaRussia", "RussiaChina", "ChinaPakistan", "PakistanChina"}},
        {"Pakistan", "Pakistan", {}},
        {"Pakistan", "Atlantis", {}},
        {"Atlantis", "India", {}},
        {"pakistan", "India", {}},
    };
    for (const auto& c : cases) {
        auto& activation = roads();
        // If one end is unknown nothing is switched on, not even the end that is known: Pakistan
        // to Atlantis leaves Pakistan off.
        activation.ActivateRoads(c.from, c.to);
        EXPECT_EQ(switchedOn(activation), c.roads) << c.from << " to " << c.to;
        // The root is destroyed and a frame run before the next case builds another root of the
        // same name.
        engine.Destroy(activation.object());
        engine.Frame(kFrame);
    }
}

TEST_F(Streaming, ARouteSpawnsEachOfItsLanesOnceAndNothingElse) {
    for (auto [from, to] : {std::pair{"Iran", "Egypt"}, std::pair{"Egypt", "Iran"}}) {
        auto& activation = traffic();
        activation.ActivateTraffic(from, to);
        // Two pieces with two lanes apiece give four entries, and both directions of travel give
        // the same four.
        EXPECT_EQ(spawned(activation),
                  (std::vector<std::string>{"EgyptIran", "EgyptIran", "IranEgypt", "IranEgypt"}));
        for (const auto& route : activation.TrafficRoutes)
            EXPECT_EQ(route->GetComponent<kits::traffic::TrafficPath>()->CarsBuilt(),
                      route->ActiveSelf() ? 1 : 0);
        engine.Destroy(activation.object());
        engine.Frame(kFrame);
    }
    auto& none = traffic();
    // Both calls go to the same root, so anything either of them spawned would still be seen in
    // the check that follows.
    none.ActivateTraffic("Pakistan", "Pakistan");
    none.ActivateTraffic("Atlantis", "Iran");
    EXPECT_TRUE(spawned(none).empty());
    // A list name without a route and a missing route are passed over.
    none.TrafficRoutes.emplace_back();
    // The unknown name comes first, so the known one after it is reached only if a failed lookup
    // does not end the loop.
    none.TRoutes({"NoSuchRoute", "PakistanIndia"});
    EXPECT_EQ(spawned(none), (std::vector<std::string>{"PakistanIndia", "PakistanIndia"}));
}

// A car as the traffic kit builds it, with a toggle whose awake-only part is its body.
struct Car {
    // Plain pointers with no hold on the car's life. The tests look at a removed car only before
    // the next frame runs.
    Object* object;
    game::TrafficToggle* toggle;
};

// A route that builds its car through makeCar, with the parts a toggle switches and with the
// toggle hooked into the route's settings. The path, the settings and the waypoints are ready when
// the constructor ends; a test calls spawn() to get the car.
class TrafficCars : public Streaming {
protected:
    TrafficCars() {
        Object& route = engine.CreateObject("PakistanIndia");
        path = &route.AddComponent<kits::traffic::TrafficPath>();
        path->settings.cars = 1;
        // The car is made as a child of the route and gets its parts before its toggle. The body
        // is listed in the toggle's Childs, which is how it comes to be shown and hidden with the
        // rest.
        path->settings.makeCar = [](Object& on, int) -> Object& {
            Object& car = on.Owner().CreateObject("TrafficCar", &on);
            car.AddComponent<engine::Rigidbody>().SetKinematic(true);
            car.AddComponent<engine::BoxCollider>(glm::vec3(1.8f, 1.4f, 4.5f));
            car.AddComponent<engine::CapsuleCollider>();
            car.AddComponent<kits::traffic::CarDriver>();
            car.AddComponent<kits::traffic::CarWheels>();
            car.AddComponent<kits::traffic::TrafficObstacle>(0.9f, 4.5f, false, true);
            auto& toggle = car.AddComponent<game::TrafficToggle>();
            toggle.Childs.emplace_back(on.Owner().CreateObject("Body", &car));
            return car;
        };
        // Called once makeCar is assigned and before a car is spawned, so the settings already
        // hold the toggle's hooks when the first car is placed.
        game::TrafficToggle::HookInto(path->settings);
        path->SetWaypoints({{{0, 0, 0}}, {{0, 0, 500}}}, false);
    }
    Car spawn() {
        path->SpawnCars();
        Object& car = path->Cars().at(0)->object();
        return {&car, car.GetComponent<game::TrafficToggle>()};
    }
    // Two parts run opposite to the others: an awake car has its capsule off and its rigidbody not
    // kinematic, while body, driver, wheels and obstacle are on.
    static bool awake(const Car& car) {
        const Object& o = *car.object;
        return o.FindChild("Body")->ActiveSelf() && !o.GetComponent<engine::Rigidbody>()->IsKinematic() &&
               !o.GetComponent<engine::CapsuleCollider>()->Enabled() &&
               o.GetComponent<kits::traffic::CarDriver>()->Enabled() &&
               o.GetComponent<kits::traffic::CarWheels>()->Enabled() &&
               o.GetComponent<kits::traffic::TrafficObstacle>()->Enabled();
    }
    // Spelled out part by part rather than as the negation of awake(), so a car switched half-way
    // counts as neither.
    static bool asleep(const Car& car) {
        const Object& o = *car.object;
        return !o.FindChild("Body")->ActiveSelf() && o.GetComponent<engine::Rigidbody>()->IsKinematic() &&
               o.GetComponent<engine::CapsuleCollider>()->Enabled() &&
               !o.GetComponent<kits::traffic::CarDriver>()->Enabled() &&
               !o.GetComponent<kits::traffic::CarWheels>()->Enabled() &&
               !o.GetComponent<kits::traffic::TrafficObstacle>()->Enabled();
    }

    // Built after the base class's engine and before the constructor body adds rigidbodies and
    // colliders, and destroyed before the engine goes.
    engine::PhysicsWorld physics{engine};
    kits::traffic::TrafficPath* path = nullptr;
};

TEST_F(TrafficCars, APlacedCarSleepsIsSetUpAndWakesWhenTheTrafficVolumeReachesIt) {
    Car car = spawn();
    EXPECT_TRUE(car.toggle->IsSetuped);
    EXPECT_TRUE(asleep(car));
    Object& player = volume("PlayerTrigger");
    car.toggle->OnTriggerEnter(collider(player)); // only the traffic volume wakes cars
    EXPECT_TRUE(asleep(car));
    Object& reach = volume("TToggle");
    car.toggle->OnTriggerEnter(collider(reach));
    EXPECT_TRUE(awake(car));
    // Put back to sleep by a direct call, so the exit below is tested on a sleeping car.
    car.toggle->OnOrOff(false);
    EXPECT_TRUE(asleep(car));
    // Leaving the volume removes the car for good; the route does not pool it.
    car.toggle->OnTriggerExit(collider(reach));
    // A reference taken to an object already destroyed reads as empty, so the removal shows
    // without waiting for a frame.
    engine::Ref<Object> gone(*car.object);
    EXPECT_FALSE(gone);
    for (int i = 0; i < 3; ++i)
        engine.Frame(kFrame);
    // Gone from the route's own list as well, and not kept aside for reuse.
    EXPECT_EQ(path->CarCount(), 0u);
    EXPECT_EQ(path->PooledCount(), 0u);
}

TEST_F(TrafficCars, ACarNotYetSetUpIsLeftAloneByTheVolumeButStillRemovedWhenItLeaves) {
    Car car = spawn();
    // The flag guards waking but not removal: entering must leave the parts alone, while leaving
    // still destroys the car.
    car.toggle->IsSetuped = false;
    Object& reach = volume("TToggle");
    car.toggle->OnTriggerEnter(collider(reach));
    EXPECT_TRUE(asleep(car));
    car.toggle->OnTriggerExit(collider(reach));
    EXPECT_TRUE(car.object->IsDestroyed());
}

TEST_F(TrafficCars, ACarWithoutSomePartsStillWakesWhatItHasAndFindsPartsAddedLater) {
    Object& bare = engine.CreateObject("Bare");
    auto& toggle = bare.AddComponent<game::TrafficToggle>();
    toggle.OnOrOff(true); // nothing to wake: nothing happens
    // Added after the toggle has already looked for its parts and found none. A toggle that
    // remembered the miss would leave this body kinematic.
    auto& body = bare.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    toggle.OnOrOff(true);
    EXPECT_FALSE(body.IsKinematic());
}

class Toggles : public Streaming {
protected:
    template <typename T> Object& toggle() {
        Object& o = engine.CreateObject("Toggle");
        // The component is added before the children exist, so it must find its first child when
        // it is triggered, not when it is created.
        o.AddComponent<T>();
        engine.CreateObject("First", &o, false);
        engine.CreateObject("Second", &o, false);
        return o;
    }
    Object& player = volume("PlayerTrigger");
};

TEST_F(Toggles, RoadsideThingsShowWhileTheFollowerIsInsideAndHideAtTheEndOfTheFrameItLeaves) {
    // Both kinds are driven through their common base, so one set of checks covers them.
    for (Object* o : {&toggle<game::ObjectsToggle>(), &toggle<game::RoadConstructionToggle>()}) {
        auto* t = o->GetComponent<game::FirstChildToggle>();
        t->OnTriggerEnter(collider(player));
        EXPECT_TRUE(o->Child(0).ActiveSelf());
        EXPECT_FALSE(o->Child(1).ActiveSelf());
        // Leaving only marks the child for hiding. Entering again before the frame ends must
        // cancel that mark, which the sequence further down tests.
        t->OnTriggerExit(collider(player));
        EXPECT_TRUE(o->Child(0).ActiveSelf()) << "hidden only at the end of the frame";
        engine.Frame(kFrame);
        EXPECT_FALSE(o->Child(0).ActiveSelf());
        // Leaving and coming back within one frame keeps it shown.
        t->OnTriggerEnter(collider(player));
        t->OnTriggerExit(collider(player));
        t->OnTriggerEnter(collider(player));
        engine.Frame(kFrame);
        // A second frame, in case the hide was put off rather than cancelled.
        engine.Frame(kFrame);
        EXPECT_TRUE(o->Child(0).ActiveSelf());
        // Other volumes do nothing.
        Object& reach = volume("TToggle");
        t->OnTriggerExit(collider(reach));
        engine.Frame(kFrame);
        EXPECT_TRUE(o->Child(0).ActiveSelf());
    }
    Object& empty = engine.CreateObject("Childless");
    // With no first child to switch, both calls and the frame after them must simply pass.
    auto& t = empty.AddComponent<game::ObjectsToggle>();
    t.OnTriggerEnter(collider(player));
    t.OnTriggerExit(collider(player));
    engine.Frame(kFrame);
}

TEST_F(Toggles, AChunkIsLoadedOnEntryDestroyedOnLeavingAndLoadedAfreshNextTime) {
    int built = 0;
    // The template's name is the trigger object's name behind GamePlay/, so the object called
    // Village loads this one. The counter shows how often a chunk was really built.
    engine.RegisterTemplate("GamePlay/Village", [&built](engine::Engine& e, Object* parent) -> Object& {
        ++built;
        return e.CreateObject("VillageChunk", parent);
    });
    Object& trigger = engine.CreateObject("Village");
    auto& env = trigger.AddComponent<game::EnvToggle>();
    env.OnTriggerEnter(collider(player));
    ASSERT_TRUE(env.Env);
    // A tracking reference rather than a pointer, so it reads as empty once the chunk is
    // destroyed.
    engine::Ref<Object> first = env.Env;
    EXPECT_TRUE(first->ActiveInHierarchy());
    env.OnTriggerEnter(collider(player)); // already holding one
    EXPECT_EQ(built, 1);
    env.OnTriggerExit(collider(player));
    // Destroyed within the call, with no frame between. The trigger's own reference is empty too,
    // and that is what lets the next entry load again.
    EXPECT_FALSE(first);
    EXPECT_FALSE(env.Env);
    env.OnTriggerEnter(collider(player));
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(env.Env);

    // A trigger named after no chunk loads nothing and tries again next time.
    Object& nameless = engine.CreateObject("Nowhere");
    auto& missing = nameless.AddComponent<game::EnvToggle>();
    missing.OnTriggerEnter(collider(player));
    EXPECT_FALSE(missing.Env);
    // Registered after the failed entry, so the trigger has to look the template up again. The
    // built object's name plays no part in the lookup.
    engine.RegisterTemplate("GamePlay/Nowhere", [](engine::Engine& e, Object* parent) -> Object& {
        return e.CreateObject("Somewhere", parent);
    });
    missing.OnTriggerEnter(collider(player));
    EXPECT_TRUE(missing.Env);
}

} // namespace
