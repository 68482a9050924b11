// The shipped world as the driving scene builds it: every name any part of the game looks up — roads,
// traffic routes, slots, delivery points, distance-cut places, trigger volumes, scenery chunks —
// exists with the tag and shape it needs, everything off the route starts off, and the scenery keeps
// clear of the ways through each country.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/anim/Timeline.h"
#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/startup/WelcomeCountry.h"
#include "game/world/ContentLoader.h"
#include "game/world/FinalPoint.h"
#include "game/world/RoadNetwork.h"
#include "game/world/TruckAndTrailerPosition.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/WorldLayoutLoader.h"
#include "game/world/WorldLayoutRead.h"
#include "game/world/streaming/EnvToggle.h"
#include "game/world/streaming/ObjectsToggle.h"
#include "game/world/streaming/RoadActivation.h"
#include "game/world/streaming/RoadConstructionToggle.h"
#include "game/world/streaming/TrafficActivation.h"
#include "game/world/triggers/SecurityGate.h"
#include "game/world/triggers/TollPlazaSystem.h"
#include "kits/traffic/TrafficPath.h"
#include "scenes/world/WorldHolders.h"
#include "scenes/world/WorldTemplates.h"

namespace {

using engine::Object;

// Read on the first call and kept in a function-local static, so the tests share one catalogue,
// although each of them gets a fresh engine. It is handed out const because a change in one test
// would show in the next.
const game::ContentCatalogue& Content() {
    static const game::ContentCatalogue catalogue = game::LoadContent(engine::files::AssetReader::Content());
    return catalogue;
}
// Loaded once in the same way. The fixture registers its templates from this same object that the
// tests take their expected names, counts and positions from, so both sides of a comparison start
// from one layout.
const game::WorldLayout& Layout() {
    static const game::WorldLayout layout = game::LoadWorldLayout(engine::files::AssetReader::Content());
    return layout;
}

// Whether a point lies inside a volume's box (its object may be turned about Y).
bool Inside(const Object& volume, glm::vec3 point) {
    // A volume may carry several boxes, and being in one of them is enough. An object with no box
    // contains nothing.
    for (auto* box : volume.GetComponents<engine::BoxCollider>()) {
        // Taking the point into the volume's own space undoes its turn, so plain per-axis
        // comparisons are enough. The faces count as inside: with a box 10 wide, a local x of 5
        // passes and 5.01 does not.
        glm::vec3 local = volume.InverseTransformPoint(point) - box->Centre();
        glm::vec3 half = box->Size() / 2.0f;
        if (std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z)
            return true;
    }
    return false;
}

// Each test gets its own engine holding an empty scene plus the world's templates, and
// instantiates only the parts it looks at. Nothing one test creates or destroys reaches another.
class WorldContent : public ::testing::Test {
protected:
    WorldContent() {
        engine.RegisterScene("Empty", 0, [](engine::Engine&) {});
        engine.LoadSceneNow("Empty");
        scenes::RegisterWorldTemplates(engine, Layout());
    }
    Object& load(const std::string& path) { return engine.Instantiate(path, nullptr, false); }

    // Declared before the physics world, which is constructed from it. Members are destroyed in
    // reverse, so the engine also outlives the physics world; keep this order.
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
};

// Walks every ordered pair of different countries and looks each name on the route up among the
// loaded roads and traffic lanes. The names are gathered first, in the same loops that check that
// everything starts off.
TEST_F(WorldContent, EveryRouteFindsAllItsRoadsAndFourLanesOfTrafficPerPieceAllOffAsLoaded) {
    Object& road = load("GamePlay/Road");
    Object& traffic = load("GamePlay/Traffic");
    auto* roads = road.GetComponent<game::RoadActivation>();
    auto* routes = traffic.GetComponent<game::TrafficActivation>();
    ASSERT_TRUE(roads && routes);
    // Multisets, because the number of times a name occurs is what is tested: a road listed twice
    // gives 2 and fails, while the four lanes of a piece share its name and must give 4. A plain
    // set would hide both.
    std::multiset<std::string> roadNames, routeNames;
    for (const auto& r : roads->Roads) {
        roadNames.insert(r->Name());
        EXPECT_FALSE(r->ActiveSelf()) << r->Name();
        ASSERT_GT(r->ChildCount(), 0u) << r->Name();
        // The road's own switch and that of its first child are separate, and both must start off.
        // The assertion above keeps the index valid.
        EXPECT_FALSE(r->Child(0).ActiveSelf()) << r->Name();
    }
    for (const auto& r : routes->TrafficRoutes) {
        routeNames.insert(r->Name());
        EXPECT_FALSE(r->ActiveSelf()) << r->Name();
        // A lane needs at least two points to have a direction to drive in.
        EXPECT_GE(r->GetComponent<kits::traffic::TrafficPath>()->Line().Points().size(), 2u) << r->Name();
    }
    for (auto from : game::countries::kRecordOrder)
        for (auto to : game::countries::kRecordOrder) {
            if (from == to) continue;
            auto names = game::roads::RouteNames(from, to);
            ASSERT_FALSE(names.empty());
            for (const auto& name : names) {
                EXPECT_EQ(roadNames.count(name), 1u) << name << " on " << from << " to " << to;
                // A route lists countries as well as road pieces. Both must be among the roads,
                // but a country has no traffic lanes, so its count there must be 0.
                bool country = game::countries::IsCountry(name);
                EXPECT_EQ(routeNames.count(name), country ? 0u : 4u) << name;
            }
        }
    // The loops above show that the names the routes ask for are there once. This total also
    // catches roads that no route asks for.
    EXPECT_EQ(roadNames.size(), 9u + 24u);
}

// Follows each job from the catalogue to the objects it names. Delivery points and cut places are
// built once for all countries, since a job may end in another one, while the slots are loaded
// country by country.
TEST_F(WorldContent, EveryJobFindsItsSlotAndItsDeliveryPointAndEveryDestinationItsCutPlace) {
    Object& finals = scenes::world::AddFinalPoints(engine, Layout());
    Object& cuts = scenes::world::AddCutDistanceTruckPositions(engine, Layout());
    for (std::size_t c = 0; c < game::countries::kCount; ++c) {
        std::string country(game::countries::kRecordOrder.at(c));
        Object& slots = load("GamePlay/" + country);
        // The jobs are found by position, so the catalogue's order has to match kRecordOrder. If
        // the two differed, jobs would be looked up among another country's slots.
        for (const auto& job : Content().jobs.at(c)) {
            // The job holds a value, and the name it maps to is the name of the object in the
            // world. Renaming either side alone breaks the lookup.
            std::string slot(*game::MemberName(job.details.truckAndTrailerPosition));
            Object* place = slots.FindChild("TruckAndTrailerPositions/" + slot);
            ASSERT_NE(place, nullptr) << country << " " << slot;
            EXPECT_NE(place->FindChild("TruckStartingPosition"), nullptr);
            EXPECT_NE(place->FindChild("TrailerPosition"), nullptr);
            std::string point(*game::MemberName(job.details.finalPoint));
            Object* finish = finals.FindChild(point);
            ASSERT_NE(finish, nullptr) << point;
            EXPECT_FALSE(finish->ActiveSelf()) << point << " is off until coupling";
            Object* volume = finish->FindChild("FinishPoint");
            ASSERT_NE(volume, nullptr);
            EXPECT_EQ(volume->Tag(), "FinishPoint");
            EXPECT_TRUE(volume->GetComponent<engine::BoxCollider>()->IsTrigger());
            std::string to(*game::MemberName(job.details.toCountry));
            Object* cut = cuts.FindChild(to + "Pos");
            ASSERT_NE(cut, nullptr) << to;
            // Having the right name is not enough: the cut place must also lie within the country
            // it is named after.
            EXPECT_TRUE(Layout().Country(to)->Contains(cut->Position())) << to;
        }
        engine.Destroy(slots);
    }
}

// Checks the volumes below each country's holder by name, tag and reach. The greetings hang apart
// from these, under one shared greeter with a child for each country.
TEST_F(WorldContent, EachCountryHasItsVolumesAndABorderGreetingOnEveryRoadIn) {
    Object& ground = load("GamePlay/Ground");
    Object* greeter = ground.FindChild("WelcomeCountry");
    ASSERT_NE(greeter, nullptr);
    EXPECT_NE(greeter->GetComponent<game::WelcomeCountry>(), nullptr);
    for (const auto& c : Layout().countries) {
        Object* holder = ground.FindChild(c.name);
        ASSERT_NE(holder, nullptr) << c.name;
        // The name is looked up twice on purpose: the holder bears the country's name, and so does
        // the volume inside it that carries the tag.
        Object* country = holder->FindChild(c.name);
        ASSERT_NE(country, nullptr);
        EXPECT_EQ(country->Tag(), "Country");
        Object* city = holder->FindChild("City");
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->Tag(), "City");
        // The truck's follower rides ten metres under the truck: the volumes reach down to it.
        glm::vec3 follower = c.centre + glm::vec3(0, -9, 0);
        EXPECT_TRUE(Inside(*country, follower)) << c.name;
        EXPECT_TRUE(Inside(*city, follower)) << c.name;
        // The city takes in the starting slots and the delivery points, for the minimap's city roads.
        for (const auto& slot : c.slots)
            EXPECT_TRUE(Inside(*city, slot.truck + glm::vec3(0, 1, 0))) << c.name << " " << slot.name;
        for (const auto& point : c.finalPoints)
            EXPECT_TRUE(Inside(*city, point.position + glm::vec3(0, 1, 0))) << point.name;
        Object* fuel = holder->FindChild("RefillPetrol");
        ASSERT_NE(fuel, nullptr);
        EXPECT_EQ(fuel->Tag(), "RefillPetrol");
        EXPECT_TRUE(Inside(*fuel, c.fuelStation.centre + glm::vec3(0, 1.5f, 0)));
        Object* garage = holder->FindChild("GarageArea");
        ASSERT_NE(garage, nullptr);
        EXPECT_EQ(garage->Tag(), "GarageArea");
        ASSERT_GT(garage->ChildCount(), 0u);
        EXPECT_FALSE(garage->Child(0).ActiveSelf());
        Object* welcome = greeter->FindChild(c.name);
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->Tag(), "Welcome");
        // A link counts for the country at either of its ends, and each needs its own box on the
        // greeting. A country where three links end must have exactly three boxes.
        std::size_t roadsIn = 0;
        for (const auto& link : Layout().links)
            roadsIn += link.first == c.name || link.second == c.name ? 1 : 0;
        EXPECT_EQ(welcome->GetComponents<engine::BoxCollider>().size(), roadsIn) << c.name;
    }
}

// The along-the-road distance of the point of `line` nearest `p`.
float DistanceAlong(const std::vector<glm::vec3>& line, glm::vec3 p) {
    // Adds up the whole segments before the nearest one and leaves out the part within it, so the
    // result is the distance to that segment's start. With points at 0, 10 and 20, a place at 17
    // gives 10. Two places on the same segment therefore come out equal.
    auto nearest = game::geometry::NearestSegment(line, p, 0, line.size());
    float d = 0;
    for (std::size_t i = 0; i < nearest.segment; ++i)
        d += glm::distance(line.at(i), line.at(i + 1));
    return d;
}

// Counts the stations on each link first, then goes through them again to check their parts and
// places. Distances are measured on one centre line for the whole link, whichever piece a station
// hangs under.
TEST_F(WorldContent, EveryLinkHasItsStationsOnTheRightPiecesAndCheckPointsInDrivingOrder) {
    Object& road = load("GamePlay/Road");
    for (const auto& link : Layout().links) {
        // The line follows the link's points, which begin at the first country's gate and end at
        // the second's. Distances therefore grow on the way to link.second and shrink on the way
        // to link.first.
        auto line = game::geometry::CentreLine(link.points, 0, link.points.size() - 1);
        Object& first = *road.FindChild(link.pieces.at(0).name + "/Carriageway");
        Object& second = *road.FindChild(link.pieces.at(1).name + "/Carriageway");
        std::string label = link.first + "-" + link.second;
        // Adds up the direct children of both carriageways, so a count of 1 means once on the
        // whole link, not once on each piece.
        auto count = [&](const char* name) {
            int n = 0;
            for (Object* piece : {&first, &second})
                for (std::size_t i = 0; i < piece->ChildCount(); ++i)
                    n += piece->Child(i).Name() == name ? 1 : 0;
            return n;
        };
        EXPECT_EQ(count("TollPlaza"), 1) << label;
        EXPECT_EQ(count("PoliceCheckPost"), 1) << label;
        EXPECT_EQ(count("RailwayCrossing"), 1) << label;
        EXPECT_EQ(count("SecurityGate"), 1) << label;
        EXPECT_EQ(count("Intersection"), 2) << label;
        EXPECT_EQ(count("RoadBillboard"), static_cast<int>(link.billboards.size())) << label;
        for (Object* piece : {&first, &second})
            for (std::size_t i = 0; i < piece->ChildCount(); ++i) {
                Object& thing = piece->Child(i);
                if (thing.Name() == "TollPlaza") {
                    auto* toll = thing.GetComponent<game::TollPlazaSystem>();
                    ASSERT_NE(toll, nullptr);
                    EXPECT_TRUE(toll->Barrier && toll->CashIcon && toll->Highlighter &&
                                toll->TollplazaSignalLight);
                    // The tolerance has to take in the rounding down to a segment's start in
                    // DistanceAlong as well as any small shift of the plaza itself.
                    EXPECT_NEAR(DistanceAlong(line, thing.Position()), link.tollPlaza, 15) << label;
                } else if (thing.Name() == "RailwayCrossing") {
                    EXPECT_EQ(thing.Tag(), "Railyway");
                    ASSERT_NE(thing.GetComponent<engine::Timeline>(), nullptr);
                    // The crossing's timeline must be there but disabled as loaded.
                    EXPECT_FALSE(thing.GetComponent<engine::Timeline>()->Enabled());
                } else if (thing.Name() == "SecurityGate") {
                    EXPECT_TRUE(thing.GetComponent<game::SecurityGate>()->GateMovingPart);
                } else if (thing.Name() == "RoadBillboard") {
                    EXPECT_EQ(thing.Tag(), "RoadBillboard");
                    ASSERT_NE(thing.FindChild("Picture"), nullptr);
                    EXPECT_NE(thing.FindChild("Picture")->GetComponent<engine::MeshRenderer>(), nullptr);
                } else if (thing.Name() == "PoliceCheckPost") {
                    // Each post has a stop for either direction, paired here with whether distance
                    // grows that way.
                    for (const auto& [towards, forward] :
                         {std::pair{link.second, true}, std::pair{link.first, false}}) {
                        Object* stop = thing.FindChild("Towards" + towards);
                        ASSERT_NE(stop, nullptr) << label;
                        std::vector<float> along;
                        // These serve as both child names and tags, and they stand in driving
                        // order. The comparisons below rely on that order through their indices.
                        for (const char* tag : {"CheckPointEnter", "CheckPoint", "CheckPointExit"}) {
                            Object* v = stop->FindChild(tag);
                            ASSERT_NE(v, nullptr) << tag;
                            EXPECT_EQ(v->Tag(), tag);
                            along.push_back(DistanceAlong(line, v->Position()));
                        }
                        // Distances such as 100, 120, 140 pass towards the second country, and
                        // 140, 120, 100 towards the first. The comparison is strict, so the three
                        // volumes must also fall on different segments of the centre line.
                        if (forward)
                            EXPECT_TRUE(along.at(0) < along.at(1) && along.at(1) < along.at(2)) << label;
                        else
                            EXPECT_TRUE(along.at(0) > along.at(1) && along.at(1) > along.at(2)) << label;
                    }
                }
            }
    }
}

// One walk over the roadside objects checks each kind of trigger and counts it. The counts are
// then held against the layout, so a trigger that was never built is noticed too.
TEST_F(WorldContent, RoadsideScenerySleepsUntilNearAndEveryChunkTriggerHasItsChunk) {
    Object& env = load("GamePlay/EnvBase");
    int chunks = 0, trees = 0, works = 0;
    env.visit(true, [&](const Object& o) {
        if (o.GetComponent<game::EnvToggle>()) {
            ++chunks;
            // The trigger's own name is the key to its chunk: the template is that name under
            // "GamePlay/". The chunk is instantiated to see that it holds something to draw, then
            // destroyed at once so that chunks do not pile up.
            std::string path = "GamePlay/" + o.Name();
            EXPECT_TRUE(engine.HasTemplate(path)) << path;
            Object& chunk = engine.Instantiate(path);
            EXPECT_FALSE(chunk.GetComponentsInChildren<engine::MeshRenderer>().empty()) << path;
            engine.Destroy(chunk);
        }
        bool toggle = o.GetComponent<game::ObjectsToggle>() || o.GetComponent<game::RoadConstructionToggle>();
        if (toggle) {
            (o.GetComponent<game::ObjectsToggle>() ? trees : works) += 1;
            EXPECT_TRUE(o.GetComponent<engine::BoxCollider>()->IsTrigger());
            EXPECT_GT(o.ChildCount(), 0u);
            // What the trigger governs is its child, which must start off while the trigger itself
            // is there to be entered.
            EXPECT_FALSE(o.Child(0).ActiveSelf()) << o.Name();
        }
        return true;
    });
    // The layout lists one entry for each scenery chunk and each stretch of road works, so those
    // counts must match exactly. The other toggles are only held to a minimum.
    std::size_t expectedChunks = 0, expectedWorks = 0;
    for (const auto& link : Layout().links) {
        expectedChunks += link.scenery.size();
        expectedWorks += link.roadWorks.size();
    }
    EXPECT_EQ(static_cast<std::size_t>(chunks), expectedChunks);
    EXPECT_EQ(static_cast<std::size_t>(works), expectedWorks);
    EXPECT_GT(trees, 100);
}

// Treats the way to each gate as a straight line from the country's centre and measures every
// scenery vertex against all of them.
TEST_F(WorldContent, EachCountrysSceneryKeepsClearOfTheWaysThroughIt) {
    for (const auto& c : Layout().countries) {
        Object& scenery = engine.Instantiate("GamePlay/" + c.name + "Country");
        EXPECT_EQ(scenery.Name(), c.name + "Country");
        auto renderers = scenery.GetComponentsInChildren<engine::MeshRenderer>();
        ASSERT_FALSE(renderers.empty()) << c.name;
        std::vector<glm::vec3> gates;
        for (const auto& link : Layout().links) {
            // A link's points run from its first country to its second, so the gate is the front
            // point for one and the back point for the other.
            if (link.first == c.name) gates.push_back(link.points.front());
            if (link.second == c.name) gates.push_back(link.points.back());
        }
        for (auto* r : renderers)
            for (const glm::vec3& v : r->GetMesh()->positions)
                for (const glm::vec3& gate : gates) {
                    // Vertices are compared with layout positions without a transform, which holds
                    // as long as the scenery meshes are built in world coordinates. Exactly 10
                    // already fails. An assertion stops at the first bad vertex, where an
                    // expectation could report thousands.
                    float d = game::geometry::FlatDistanceTo({c.centre, gate}, v);
                    ASSERT_GT(d, 10) << c.name << " scenery at (" << v.x << ", " << v.z
                                     << ") on the way to a gate";
                }
        engine.Destroy(scenery);
    }
}

} // namespace
