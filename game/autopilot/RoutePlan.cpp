/*
 * Plans a whole drive as one path with named sections and sorted stops. build checks the request,
 * picks a lane for each road, derives where each country is entered and left, then has a Builder
 * append ground and road in driving order, because sections and stops are placed by the length
 * reached so far. PlanRoute runs it once without fuel, lets fuelStops decide from those distances
 * where to fill up, and builds again if a stop is needed. A country, slot, road or final point
 * that cannot be found ends in std::invalid_argument.
 */
#include "game/autopilot/RoutePlan.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/autopilot/GroundPath.h"
#include "game/world/Countries.h"
#include "game/world/RoadNetwork.h"
#include "game/world/WorldLayoutGeometry.h"

namespace game::autopilot {

const char* StopName(StopKind kind) {
    switch (kind) {
    case StopKind::CheckPoint:
        return "check point";
    case StopKind::TollPlaza:
        return "toll plaza";
    case StopKind::FuelStation:
        return "fuel station";
    case StopKind::Delivery:
        return "delivery point";
    }
    return "stop";
}

// Relies on the sections being in driving order. A distance on a border belongs to the earlier
// section, and one beyond the end gets the last. The pointer refers into this plan, so it must not
// outlive it.
const RouteSection* RoutePlan::SectionAt(float distance) const {
    for (const RouteSection& s : sections)
        if (distance <= s.to) return &s;
    return sections.empty() ? nullptr : &sections.back();
}

namespace {

using Points = std::vector<PathPoint>;

const WorldCountry& countryOf(const WorldLayout& layout, std::string_view name) {
    const WorldCountry* c = layout.Country(name);
    if (!c) throw std::invalid_argument(fmt::format("the world has no country '{}'", name));
    return *c;
}

// Needs at least two points, which roadFrom ensures by skipping shorter lanes, and the first two
// must differ on the flat for a direction to exist.
GroundPose poseAtStart(const Points& p) {
    glm::vec2 a = Flat(p.front().position), b = Flat(p.at(1).position);
    return {a, glm::normalize(b - a)};
}

GroundPose poseAtEnd(const Points& p) {
    glm::vec2 a = Flat(p.at(p.size() - 2).position), b = Flat(p.back().position);
    return {b, glm::normalize(b - a)};
}

glm::vec2 towards(glm::vec2 from, glm::vec2 to, glm::vec2 otherwise) {
    glm::vec2 d = to - from;
    float len = glm::length(d);
    return len > 1e-3f ? d / len : otherwise;
}

// The two pieces of the road from `a` to `b`, each on its outer (right-hand, slow) lane towards `b`.
struct RoadRun {
    const WorldLink* link = nullptr;
    std::vector<std::pair<std::string, Points>> pieces; // in driving order
};

RoadRun roadFrom(const WorldLayout& layout, std::string_view a, std::string_view b) {
    RoadRun run;
    run.link = layout.Link(a, b);
    if (!run.link) throw std::invalid_argument(fmt::format("the world has no road from {} to {}", a, b));
    auto centre = geometry::CentreLine(run.link->points, 0, run.link->points.size() - 1);
    // The piece named from `a` comes first because it is driven first; the entry and exit poses
    // and the path later rely on this order.
    for (const std::string& name : {roads::PieceName(a, b), roads::PieceName(b, a)}) {
        auto piece = std::find_if(run.link->pieces.begin(), run.link->pieces.end(),
                                  [&](const WorldPiece& p) { return p.name == name; });
        if (piece == run.link->pieces.end())
            throw std::invalid_argument(fmt::format("the road from {} to {} has no piece {}", a, b, name));
        const WorldLane* outer = nullptr;
        float outerGap = -1;
        for (const WorldLane& lane : piece->lanes) {
            if (lane.towards != b || lane.points.size() < 2) continue;
            float gap = geometry::FlatDistanceTo(centre, lane.points.front().position);
            if (gap > outerGap) {
                outer = &lane;
                outerGap = gap;
            }
        }
        if (!outer) throw std::invalid_argument(fmt::format("road piece {} has no lane towards {}", name, b));
        Points points;
        for (const auto& w : outer->points)
            points.push_back({w.position, w.speedKmh});
        run.pieces.emplace_back(name, std::move(points));
    }
    return run;
}

// Holds references to the layout and the tuning, so both must outlive it. `plan` is public because
// build fills in the start places and fuel stops itself and moves the plan out at the end.
class Builder {
public:
    Builder(const WorldLayout& layout, const GroundTuning& tuning) : layout_(layout), tuning_(tuning) {}

    // Joins each pose to the next, so three poses give two lines but one section. Where a line
    // begins on the path's last point, Append drops the duplicate.
    void Ground(const std::string& country, float y, const std::vector<GroundPose>& poses) {
        float start = plan.path.Length();
        for (std::size_t i = 0; i + 1 < poses.size(); ++i) {
            auto line = TurnStraightTurn(poses.at(i), poses.at(i + 1), tuning_.turnRadius, tuning_.step);
            plan.path.Append(OnGround(line, y, tuning_.cruiseKmh, tuning_.lateralAccel));
        }
        plan.sections.push_back({country, start, plan.path.Length()});
    }
    // Adds no section of its own, so the first country's section starts after the pull-out. Half
    // the cruise speed holds from the first point until the second, where cruise speed begins.
    void Straight(glm::vec3 from, glm::vec3 to) {
        plan.path.Append({{from, tuning_.cruiseKmh / 2}, {to, tuning_.cruiseKmh}});
    }
    void Road(const RoadRun& road, std::string_view from) {
        float start = plan.path.Length();
        for (const auto& [name, points] : road.pieces) {
            float pieceStart = plan.path.Length();
            plan.path.Append(points);
            plan.sections.push_back({name, pieceStart, plan.path.Length()});
        }
        // The plaza and the check point are placed along the road from the link's first country.
        auto centre = geometry::CentreLine(road.link->points, 0, road.link->points.size() - 1);
        // Names the pair in driving order: on a link stored as X then Y, a truck coming from Y
        // gets Y followed by X.
        std::string where = road.link->first == from ? road.link->first + road.link->second
                                                     : road.link->second + road.link->first;
        for (auto [kind, along] : {std::pair{StopKind::TollPlaza, road.link->tollPlaza},
                                   std::pair{StopKind::CheckPoint, road.link->checkPoint}}) {
            if (along <= 0) continue;
            // The distances run along the centre line but the truck along an outer lane, so the
            // place is projected onto the path. Searching from `start` keeps the match on this
            // road.
            glm::vec3 place = geometry::PointAt(centre, along);
            plan.stops.push_back({kind, plan.path.Project(place, start, plan.path.Length()), where});
        }
    }
    void Stop(StopKind kind, std::string where) {
        plan.stops.push_back({kind, plan.path.Length(), std::move(where)});
    }

    RoutePlan plan;

private:
    const WorldLayout& layout_;
    const GroundTuning& tuning_;
};

struct Leg {
    const WorldCountry* country = nullptr;
    GroundPose entry, exit;
};

RoutePlan build(const WorldLayout& layout, const RouteRequest& request, const GroundTuning& tuning,
                const std::vector<std::string>& fuelIn) {
    std::vector<std::string_view> countries = roads::RouteCountries(request.from, request.to);
    if (countries.empty()) {
        if (request.from != request.to)
            throw std::invalid_argument(
                fmt::format("there is no route from {} to {}", request.from, request.to));
        countries = {request.from};
    }
    const WorldCountry& start = countryOf(layout, request.from);
    auto slot = std::find_if(start.slots.begin(), start.slots.end(),
                             [&](const WorldSlot& s) { return s.name == request.slot; });
    if (slot == start.slots.end())
        throw std::invalid_argument(fmt::format("{} has no starting slot '{}'", request.from, request.slot));
    const WorldCountry& last = countryOf(layout, request.to);
    auto finish = std::find_if(last.finalPoints.begin(), last.finalPoints.end(),
                               [&](const WorldPoint& p) { return p.name == request.finalPoint; });
    if (finish == last.finalPoints.end())
        throw std::invalid_argument(
            fmt::format("{} has no final point '{}'", request.to, request.finalPoint));

    std::vector<RoadRun> roadRuns;
    for (std::size_t i = 0; i + 1 < countries.size(); ++i)
        roadRuns.push_back(roadFrom(layout, countries.at(i), countries.at(i + 1)));

    Builder b(layout, tuning);
    b.plan.truckStart = slot->truck;
    b.plan.trailerKingpin = slot->trailer;
    float heading = glm::radians(slot->heading);
    // Heading 0 faces +z and 90 faces +x, which is why the sine goes to x.
    glm::vec2 facing{std::sin(heading), std::cos(heading)};
    glm::vec3 pulledOut = slot->truck + glm::vec3(facing.x, 0, facing.y) * tuning.pullOut;
    pulledOut.y = slot->truck.y;

    std::vector<Leg> legs;
    for (std::size_t i = 0; i < countries.size(); ++i) {
        Leg leg;
        leg.country = &countryOf(layout, countries.at(i));
        leg.entry =
            i == 0 ? GroundPose{Flat(pulledOut), facing} : poseAtEnd(roadRuns.at(i - 1).pieces.back().second);
        // Leaving a country means meeting the next road at its first point and in its direction;
        // in the last one the truck arrives heading straight from its entry to the final point.
        if (i + 1 < countries.size()) {
            leg.exit = poseAtStart(roadRuns.at(i).pieces.front().second);
        } else {
            glm::vec2 at = Flat(finish->position);
            leg.exit = {at, towards(leg.entry.position, at, leg.entry.direction)};
        }
        legs.push_back(leg);
    }

    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Leg& leg = legs.at(i);
        const std::string& name = leg.country->name;
        float y = leg.country->centre.y;
        if (i == 0) b.Straight(slot->truck, pulledOut);
        bool fuel = std::find(fuelIn.begin(), fuelIn.end(), name) != fuelIn.end();
        if (fuel) {
            glm::vec2 station = Flat(leg.country->fuelStation.centre);
            GroundPose via{station, towards(station, leg.exit.position, leg.entry.direction)};
            b.Ground(name, y, {leg.entry, via});
            b.Stop(StopKind::FuelStation, name);
            // Starts from the same pose the first part ended on, so the path runs on without a
            // kink. The country now has two sections under one name, split at the station.
            b.Ground(name, y, {via, leg.exit});
            b.plan.fuelStops.push_back(name);
        } else {
            b.Ground(name, y, {leg.entry, leg.exit});
        }
        if (i + 1 < legs.size()) b.Road(roadRuns.at(i), countries.at(i));
    }
    b.Stop(StopKind::Delivery, request.to);
    // Toll and check point are added in a fixed order, whichever comes first on the road. Being
    // stable, the sort leaves the delivery, added last at the full length, behind any stop at the
    // same distance.
    std::stable_sort(b.plan.stops.begin(), b.plan.stops.end(),
                     [](const RouteStop& x, const RouteStop& y) { return x.at < y.at; });
    return std::move(b.plan);
}

// Where to fill up: at each country's station, when what is left would not reach the next station
// (or the end) with the reserve still in the tank.
std::vector<std::string> fuelStops(const RoutePlan& plain, const RouteRequest& request,
                                   const GroundTuning& tuning) {
    std::vector<std::string> stops;
    if (request.litresPerMetre <= 0 || request.fuelCapacity <= 0) return stops;
    std::vector<const RouteSection*> countries;
    for (const RouteSection& s : plain.sections)
        if (countries::IsCountry(s.name)) countries.push_back(&s);
    constexpr float kDetour = 1.2f; // the way through a station is longer than the straight one
    float reserve = tuning.fuelReserve * request.fuelCapacity;
    float level = request.fuelLevel, at = 0;
    for (std::size_t i = 0; i < countries.size(); ++i) {
        const RouteSection& here = *countries.at(i);
        // The plain path is not routed through the station, so the middle of the country's section
        // stands in for it.
        float stationAt = 0.5f * (here.from + here.to);
        level -= request.litresPerMetre * (stationAt - at);
        at = stationAt;
        float next = i + 1 < countries.size() ? 0.5f * (countries.at(i + 1)->from + countries.at(i + 1)->to)
                                              : plain.path.Length();
        // At 0.001 l/m, 100 km to the next station costs 120 l including the detour. With 160 l
        // left and a reserve of 50, only 40 would remain, so the truck fills up here and goes on
        // with a full tank.
        if (level - request.litresPerMetre * (next - at) * kDetour < reserve) {
            stops.push_back(here.name);
            level = request.fuelCapacity;
        }
    }
    return stops;
}

} // namespace

RoutePlan PlanRoute(const WorldLayout& layout, const RouteRequest& request, const GroundTuning& tuning) {
    // This first plan has one ground section per country passed, which fuelStops relies on when it
    // takes a section's middle as the station.
    RoutePlan plain = build(layout, request, tuning, {});
    auto fuel = fuelStops(plain, request, tuning);
    if (fuel.empty()) return plain;
    return build(layout, request, tuning, fuel);
}

} // namespace game::autopilot
