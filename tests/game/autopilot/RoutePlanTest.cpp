// The route plan on the shipped world: where it starts and ends, the order it drives the road pieces
// in, where it stops, when it fills up, and what it says about a job the world cannot serve.
#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/files/AssetReader.h"
#include "game/autopilot/GroundPath.h"
#include "game/autopilot/RoutePlan.h"
#include "game/world/ContentLoader.h"
#include "game/world/FinalPoint.h"
#include "game/world/FromCountry.h"
#include "game/world/RoadNetwork.h"
#include "game/world/ToCountry.h"
#include "game/world/TruckAndTrailerPosition.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/WorldLayoutLoader.h"

namespace {
using namespace game::autopilot;

// The layout is loaded on the first call and then shared by the tests in this program. It is const
// and lives until the program ends, so the pointers that Country and Link give into it stay usable
// throughout a test.
const game::WorldLayout& world() {
    static const game::WorldLayout layout = game::LoadWorldLayout(engine::files::AssetReader::Content());
    return layout;
}

std::vector<std::string> sectionNames(const RoutePlan& plan) {
    std::vector<std::string> names;
    for (const auto& s : plan.sections)
        names.push_back(s.name);
    return names;
}

// Serves as a continuity check: if two sections of a route did not meet, the jump between them
// would show up as one long step. Counting starts at 1 because each step looks back at the point
// before it, so a path with fewer than two points gives 0.
float largestGap(const DrivePath& path) {
    float gap = 0;
    for (std::size_t i = 1; i < path.Points().size(); ++i)
        gap = std::max(gap, glm::distance(path.Points()[i].position, path.Points()[i - 1].position));
    return gap;
}

TEST(RoutePlan, RunsFromTheSlotOutOfTheCountryAlongBothPiecesToTheFinalPoint) {
    RoutePlan plan = PlanRoute(world(), {"Pakistan", "India", "G1S1", "IndiaFinalPoint2"});
    const auto* pakistan = world().Country("Pakistan");
    const auto* india = world().Country("India");
    // Positions are compared exactly, so the plan has to carry the marker's coordinates over
    // unchanged. Slots and final points are picked by index here but by name in the request, so
    // G1S1 must stay first in Pakistan's slots and IndiaFinalPoint2 second in India's final
    // points.
    EXPECT_EQ(plan.truckStart, pakistan->slots.at(0).truck);
    EXPECT_EQ(plan.trailerKingpin, pakistan->slots.at(0).trailer);
    EXPECT_EQ(plan.path.Points().front().position, pakistan->slots.at(0).truck);
    EXPECT_EQ(plan.path.Points().back().position, india->finalPoints.at(1).position);
    EXPECT_EQ(sectionNames(plan),
              (std::vector<std::string>{"Pakistan", "PakistanIndia", "IndiaPakistan", "India"}));
    // Pulls straight out of the slot, the way the truck faces, before it turns.
    EXPECT_GT(glm::dot(plan.path.DirectionAt(10), glm::vec2(0, 1)), 0.99f);
    EXPECT_LT(largestGap(plan.path), 55);
    // On the road it keeps to the outer lane on the right-hand side.
    const auto* link = world().Link("Pakistan", "India");
    auto centre = game::geometry::CentreLine(link->points, 0, link->points.size() - 1);
    // Sections 1 and 2 are the two road pieces. The first and last 100 m are left out, because
    // there the path is still joining the road from open ground or leaving it again.
    for (float along = plan.sections.at(1).from + 100; along < plan.sections.at(2).to - 100; along += 500) {
        glm::vec3 p = plan.path.PositionAt(along);
        // Accepts 4.65 to 5.85 m from the centre line. This distance has no sign, so a truck in
        // the oncoming lane would pass too; the dot product below settles the side.
        EXPECT_NEAR(game::geometry::FlatDistanceTo(centre, p), 5.25f, 0.6f) << along;
        glm::vec2 right = RightOf(plan.path.DirectionAt(along));
        auto near = game::geometry::NearestSegment(centre, p, 0, centre.size() - 1);
        // This is the start of the nearest segment, not the closest point on it. The part of the
        // offset that runs along the road is about at right angles to `right`, so it hardly
        // affects the sign of the dot product.
        glm::vec3 c = centre.at(near.segment);
        EXPECT_GT(glm::dot(glm::vec2(p.x - c.x, p.z - c.z), right), 0) << along;
    }
}

TEST(RoutePlan, StopsAtTheTollAndTheCheckPointOnTheRoadThenAtTheFinalPoint) {
    RoutePlan plan = PlanRoute(world(), {"Pakistan", "India", "G1S1", "IndiaFinalPoint1"});
    ASSERT_EQ(plan.stops.size(), 3u);
    const auto& road = plan.sections;
    // Both lie on the road, in driving order: the plaza 1.3 km and the check point 3.1 km from Pakistan.
    EXPECT_EQ(plan.stops[0].kind, StopKind::TollPlaza);
    EXPECT_EQ(plan.stops[1].kind, StopKind::CheckPoint);
    EXPECT_EQ(plan.stops[0].where, "PakistanIndia");
    // The range covers both road pieces together, from the start of the first to the end of the
    // second, so this loop does not pin down which piece a stop is on.
    for (int i : {0, 1}) {
        EXPECT_GT(plan.stops[i].at, road.at(1).from);
        EXPECT_LT(plan.stops[i].at, road.at(2).to);
    }
    const auto* link = world().Link("Pakistan", "India");
    // The layout's distances and the path's are measured along different lines, since the truck
    // drives beside the centre line and not on it. Only the spacing of the two stops is compared,
    // with 60 m to spare.
    EXPECT_NEAR(plan.stops[1].at - plan.stops[0].at, link->checkPoint - link->tollPlaza, 60);
    EXPECT_EQ(plan.stops[2].kind, StopKind::Delivery);
    EXPECT_FLOAT_EQ(plan.stops[2].at, plan.path.Length());
}

TEST(RoutePlan, DrivenTheOtherWayTheCheckPointComesFirst) {
    RoutePlan plan = PlanRoute(world(), {"India", "Pakistan", "G2S3", "PakistanFinalPoint1"});
    ASSERT_EQ(plan.stops.size(), 3u);
    // Both directions share one link, so its toll plaza and check point stay where they are and
    // only the order of meeting them turns round.
    EXPECT_EQ(plan.stops[0].kind, StopKind::CheckPoint);
    EXPECT_EQ(plan.stops[1].kind, StopKind::TollPlaza);
    EXPECT_EQ(plan.stops[0].where, "IndiaPakistan");
}

TEST(RoutePlan, CrossesEveryCountryOfALongRouteInOrder) {
    auto countries = game::roads::RouteCountries("Pakistan", "Europe");
    ASSERT_GT(countries.size(), 3u);
    RoutePlan plan = PlanRoute(world(), {"Pakistan", "Europe", "G1S2", "EuropeFinalPoint1"});
    std::vector<std::string> want;
    // Each country is followed by the two pieces of the road to the next one, the near piece
    // first. Four countries therefore give 4 + 2 * 3 = 10 sections, and the last country adds no
    // road.
    for (std::size_t i = 0; i < countries.size(); ++i) {
        want.emplace_back(countries[i]);
        if (i + 1 < countries.size()) {
            want.push_back(game::roads::PieceName(countries[i], countries[i + 1]));
            want.push_back(game::roads::PieceName(countries[i + 1], countries[i]));
        }
    }
    EXPECT_EQ(sectionNames(plan), want);
    // Each border crossing brings a toll plaza and a check point, and the delivery adds one more:
    // four countries give 2 * 3 + 1 = 7. The count is exact, so it also holds that this request,
    // with its default fuel values, plans no fuel stop.
    EXPECT_EQ(plan.stops.size(), 2 * (countries.size() - 1) + 1);
    EXPECT_TRUE(std::is_sorted(plan.stops.begin(), plan.stops.end(),
                               [](const auto& a, const auto& b) { return a.at < b.at; }));
    EXPECT_LT(largestGap(plan.path), 55);
    // Open ground is driven at the country's own height.
    for (const auto& s : plan.sections) {
        // Road pieces are not countries, so the lookup returns null for them and they are skipped.
        const auto* c = world().Country(s.name);
        if (!c) continue;
        // The height is taken halfway through the section, well away from where the open ground
        // meets a road.
        EXPECT_FLOAT_EQ(plan.path.PositionAt(0.5f * (s.from + s.to)).y, c->centre.y) << s.name;
    }
}

TEST(RoutePlan, FillsUpWhereTheTankWouldRunLowAndNotOtherwise) {
    RouteRequest full{"Pakistan", "Europe", "G1S1", "EuropeFinalPoint2", 300, 300, 0.001f};
    EXPECT_TRUE(PlanRoute(world(), full).fuelStops.empty());

    // 40 litres at 0.012 litres a metre last about 3.3 km, so the truck has to fill up in the
    // first country. A full tank of 300 litres then lasts 25 km.
    RouteRequest low = full;
    low.fuelLevel = 40;
    low.litresPerMetre = 0.012f;
    RoutePlan plan = PlanRoute(world(), low);
    ASSERT_FALSE(plan.fuelStops.empty());
    EXPECT_EQ(plan.fuelStops.front(), "Pakistan");
    auto fuel = std::find_if(plan.stops.begin(), plan.stops.end(),
                             [](const auto& s) { return s.kind == StopKind::FuelStation; });
    ASSERT_NE(fuel, plan.stops.end());
    glm::vec3 station = world().Country("Pakistan")->fuelStation.centre;
    EXPECT_LT(glm::distance(plan.path.PositionAt(fuel->at), station), 1);
    // Between two fill-ups the tank never falls below the reserve.
    float at = 0, level = low.fuelLevel;
    // Replays the tank along the route. Tolls and check points use no fuel of their own and are
    // passed over, so each subtraction covers the whole distance since the last fill-up; this
    // relies on the stops being in driving order.
    for (const auto& s : plan.stops) {
        if (s.kind != StopKind::FuelStation && s.kind != StopKind::Delivery) continue;
        level -= low.litresPerMetre * (s.at - at);
        EXPECT_GT(level, 0) << "before the stop at " << s.at;
        at = s.at;
        if (s.kind == StopKind::FuelStation) level = low.fuelCapacity;
    }
}

TEST(RoutePlan, SaysWhatTheWorldLacks) {
    // The first two requests get only the slot or the final point wrong. The third names an
    // unknown country, which has no slot G1S1 either, so the expected message also fixes that the
    // route is looked up before the slot.
    struct Bad {
        RouteRequest request;
        const char* says;
    };
    for (const Bad& b :
         {Bad{{"Pakistan", "India", "G9S9", "IndiaFinalPoint1"}, "no starting slot 'G9S9'"},
          Bad{{"Pakistan", "India", "G1S1", "EgyptFinalPoint1"}, "no final point 'EgyptFinalPoint1'"},
          Bad{{"Atlantis", "India", "G1S1", "IndiaFinalPoint1"}, "no route from Atlantis"}}) {
        try {
            PlanRoute(world(), b.request);
            // Reached only when planning did not throw. An exception of another type is not caught
            // here and fails the test through the framework.
            ADD_FAILURE() << "planned " << b.request.from << " to " << b.request.to;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
        }
    }
}

TEST(RoutePlan, EveryJobOfTheCatalogueCanBePlanned) {
    auto content = game::LoadContent(engine::files::AssetReader::Content());
    int planned = 0;
    for (const auto& jobs : content.jobs)
        for (const auto& job : jobs) {
            const auto& d = job.details;
            // The job's enum values become the layout's names through MemberName, so a member
            // spelled differently from its slot, country or final point shows up here as a throw.
            RouteRequest r{std::string(*MemberName(d.fromCountry)), std::string(*MemberName(d.toCountry)),
                           std::string(*MemberName(d.truckAndTrailerPosition)),
                           std::string(*MemberName(d.finalPoint))};
            EXPECT_NO_THROW(PlanRoute(world(), r)) << r.from << " to " << r.to << " " << r.finalPoint;
            ++planned;
        }
    // Without a lower bound, a catalogue that loaded empty would pass, as the loops would then
    // check nothing.
    EXPECT_GT(planned, 300);
}

} // namespace
