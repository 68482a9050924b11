// Reading and checking the links of content/world.json: the road's control points, its two pieces and
// their lanes, and the toll plaza and check point along it.
#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "game/world/RoadNetwork.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/WorldLayoutLoader.h"
#include "game/world/WorldLayoutRead.h"

namespace game::worldread {

namespace {
constexpr float kMinHeight = -500;
constexpr float kMaxHeight = 3000;
constexpr float kMaxSpeedKmh = 130;
constexpr float kStationMargin = 100; // toll plaza and check point keep clear of the road's ends
constexpr float kStationSpacing = 200;
// Least distance along the road from either station to the railway crossing or to road works;
// exactly this distance is accepted.
constexpr float kFeatureClearance = 60;
// Applies to each of the three feature lists separately, not to their sum.
constexpr std::size_t kMostFeatures = 16;
// How far the road may lie off its country's ground where it runs over it: a road sunk into the ground
// is a wall to the truck driving off it, and one above it a step.
constexpr float kGroundTolerance = 0.05f;

// The limits themselves are accepted. NaN compares false with everything and would pass, so
// Position tests for finite values before it calls this.
void CheckBox(const ContentEntry& entry, const glm::vec3& p, std::string_view what) {
    if (std::abs(p.x) > kWorldHalfExtent || std::abs(p.z) > kWorldHalfExtent)
        entry.Fail(fmt::format("{} ({:.0f}, {:.0f}) lies beyond 12 km from the origin", what, p.x, p.z));
    if (p.y < kMinHeight || p.y > kMaxHeight)
        entry.Fail(
            fmt::format("{} has height {:.0f}, outside {} to {} m", what, p.y, kMinHeight, kMaxHeight));
}

// The result is a view into kRecordOrder, not into the JSON value. Dereferencing the search result
// relies on IsCountry accepting only names that stand in that table.
std::string_view ReadCountryName(const ContentEntry& entry, const nlohmann::json& value) {
    if (!value.is_string()) entry.Fail("field 'countries' must hold two country strings");
    const auto& name = value.get_ref<const std::string&>();
    if (!countries::IsCountry(name)) entry.Fail(fmt::format("unknown country {}", Quoted(name)));
    return *std::find(countries::kRecordOrder.begin(), countries::kRecordOrder.end(), name);
}

// `index` counts from 0, while the messages number the points from 1.
kits::traffic::Waypoint ReadWaypoint(const ContentEntry& lane, const nlohmann::json& value,
                                     std::size_t index) {
    std::string what = fmt::format("point {}", index + 1);
    if (!value.is_array() || value.size() != 4 ||
        !std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); }))
        lane.Fail(fmt::format("{} must be [x, y, z, km/h]", what));
    kits::traffic::Waypoint point;
    point.position = {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
    point.speedKmh = value.at(3).get<float>();
    CheckBox(lane, point.position, what);
    // Written as a negated range so that a value which compares false, such as NaN, is refused
    // along with 0 and speeds above the limit.
    if (!(point.speedKmh > 0 && point.speedKmh <= kMaxSpeedKmh))
        lane.Fail(fmt::format("{}: speed {} must be above 0 and at most {} km/h", what, value.at(3).dump(),
                              kMaxSpeedKmh));
    return point;
}

// What a lane is checked against. The members are references, so the link and the line must
// outlive it; ReadPiece keeps its line in a local until the last lane is read.
struct PieceContext {
    const WorldLink& link;
    const std::vector<glm::vec3>& line; // the piece's centre line, from the link's first country on
    float halfWidth;
};

// Lanes run along their piece, so each waypoint is looked for near the previous one (`near`) first;
// only a point that seems off the road there is searched for along the whole piece before it is refused.
void CheckOnRoad(const ContentEntry& lane, const PieceContext& piece, const glm::vec3& p,
                 const std::string& what, std::optional<std::size_t>& near) {
    // Forty segments either way, roughly 400 m at the usual sample step: from segment 100 the
    // search covers 60 to 140. Near the start the lower end is held at 0, since the unsigned
    // subtraction would wrap round.
    constexpr std::size_t kWindow = 40;
    geometry::Nearest found{0, INFINITY};
    if (near)
        found =
            geometry::NearestSegment(piece.line, p, *near > kWindow ? *near - kWindow : 0, *near + kWindow);
    // Without a previous waypoint the distance is still INFINITY, so the first point of a lane
    // goes straight to the full search.
    if (found.distance > piece.halfWidth)
        found = geometry::NearestSegment(piece.line, p, 0, piece.line.size());
    // The hint moves to the segment just found, so the window follows the lane whichever way it
    // runs along the piece.
    near = found.segment;
    if (found.distance > piece.halfWidth)
        lane.Fail(fmt::format("{} lies {:.1f} m from the road's centre, off the {:.1f} m road", what,
                              found.distance, 2 * piece.halfWidth));
}

// Checks while it reads: each waypoint by itself, then the middle of the way that led to it. All
// these checks share one `near`, so a lane must be read in order for the short search to help.
WorldLane ReadLane(ContentEntry lane, const PieceContext& piece) {
    WorldLane out;
    out.towards = lane.Text("towards", 40);
    if (out.towards != piece.link.first && out.towards != piece.link.second)
        lane.Fail(fmt::format("field 'towards' is {}, not one of the link's countries", Quoted(out.towards)));
    const auto& points = lane.Array("points");
    if (points.size() < 2) lane.Fail("field 'points' needs two or more waypoints");
    std::optional<std::size_t> near;
    for (std::size_t i = 0; i < points.size(); ++i) {
        out.points.push_back(ReadWaypoint(lane, points.at(i), i));
        CheckOnRoad(lane, piece, out.points.back().position, fmt::format("point {}", i + 1), near);
        // Traffic drives straight from one waypoint to the next, so the middle must be on the road too.
        if (i > 0)
            CheckOnRoad(lane, piece, 0.5f * (out.points.at(i - 1).position + out.points.at(i).position),
                        fmt::format("the way from point {} to {}", i, i + 1), near);
    }
    // A lane towards the second country starts at the piece's end nearer the first one.
    const glm::vec3& start = out.points.front().position;
    // Only the lane's start decides. For a link A-B, a lane towards B must start nearer the front
    // of the line, which is A's side, and one towards A nearer the back; a start equally far from
    // both counts as the back.
    bool fromFirstSide = glm::distance(start, piece.line.front()) < glm::distance(start, piece.line.back());
    if (fromFirstSide != (out.towards == piece.link.second))
        lane.Fail(fmt::format("runs away from {}, the country it says it goes to", out.towards));
    lane.Finish();
    return out;
}

// Reads piece 0 or 1 of a link. `link` must already have its countries and control points, because
// the expected name, the span and the centre line all come from them.
WorldPiece ReadPiece(ContentEntry entry, std::size_t index, const WorldLink& link, float roadWidth,
                     std::size_t split) {
    WorldPiece piece;
    std::string expected =
        index == 0 ? roads::PieceName(link.first, link.second) : roads::PieceName(link.second, link.first);
    piece.name = entry.Text("name", 80);
    if (piece.name != expected)
        entry.Fail(fmt::format("name {} should be {}", Quoted(piece.name), Quoted(expected)));
    // The pieces share the split point: with 8 control points and a split of 3 they span 0 to 3
    // and 3 to 7. Piece 1 is named from the second country, yet its points still run in the link's
    // direction.
    piece.firstPoint = index == 0 ? 0 : split;
    piece.lastPoint = index == 0 ? split : link.points.size() - 1;
    auto line = geometry::CentreLine(link.points, piece.firstPoint, piece.lastPoint);
    PieceContext context{link, line, roadWidth / 2};
    const auto& lanes = entry.Array("lanes");
    if (lanes.size() != 4) entry.Fail("field 'lanes' must hold four lanes, two towards each country");
    int towardsSecond = 0;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        ContentEntry lane(
            entry.File(),
            fmt::format("link {}-{}: piece {}: lane {}", link.first, link.second, piece.name, i + 1),
            lanes.at(i));
        piece.lanes.push_back(ReadLane(std::move(lane), context));
        towardsSecond += piece.lanes.back().towards == link.second ? 1 : 0;
    }
    // ReadLane takes no destination but the link's two countries, so of four lanes two towards the
    // second leave two towards the first.
    if (towardsSecond != 2) entry.Fail("field 'lanes' must hold two lanes towards each country");
    entry.Finish();
    return piece;
}

// Over either country's ground every part of the road's width lies at the ground's height; the worst
// place is named.
void CheckOnGround(const ContentEntry& entry, const WorldLink& link, const WorldLayout& layout,
                   const std::vector<glm::vec3>& line) {
    // `worst` keeps its sign, so the message can tell under from above, and it is compared by size
    // alone.
    float half = layout.roadWidth / 2;
    float along = 0, worst = 0, worstAlong = 0;
    const WorldCountry* worstCountry = nullptr;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) along += glm::distance(line.at(i - 1), line.at(i));
        // The first and last samples have a neighbour on one side only, so they stand in for the
        // other one themselves.
        const glm::vec3& back = line.at(i == 0 ? 0 : i - 1);
        const glm::vec3& ahead = line.at(std::min(i + 1, line.size() - 1));
        // The direction of travel turned a quarter to the right on the flat, then scaled to half
        // the road's width. Heading north over 20 m gives (20, 0, 0), which for a 12 m road
        // becomes (6, 0, 0), the way to its eastern edge.
        glm::vec3 across(ahead.z - back.z, 0, back.x - ahead.x);
        float flat = glm::length(across);
        across = flat > 0 ? across * (half / flat) : glm::vec3(0);
        const glm::vec3& p = line.at(i);
        for (const std::string* name : {&link.first, &link.second}) {
            // Link has found both countries in the layout before it calls CheckRoad, so neither
            // lookup gives null here.
            const WorldCountry& country = *layout.Country(*name);
            float gap = p.y - country.centre.y;
            // A place no worse than the worst so far cannot change the result, so it skips the
            // ground tests; of equal gaps the first along the road is reported.
            if (std::abs(gap) <= std::abs(worst)) continue;
            // One edge over the ground is enough. A road leaving a country at a slant must
            // therefore stay level until its far edge is clear too, not just its centre.
            if (country.Contains(p - across) || country.Contains(p) || country.Contains(p + across)) {
                worst = gap;
                worstAlong = along;
                worstCountry = &country;
            }
        }
    }
    // `worst` leaves 0 only together with `worstCountry`, so the pointer is set whenever this
    // limit is exceeded.
    if (std::abs(worst) > kGroundTolerance)
        entry.Fail(fmt::format("road runs {:.1f} m {} {}'s ground {:.0f} m along", std::abs(worst),
                               worst < 0 ? "under" : "above", worstCountry->name, worstAlong));
}

// Hands the road's length back through `length`, as the stations and features are placed against
// it afterwards.
void CheckRoad(const ContentEntry& entry, const WorldLink& link, const WorldLayout& layout, float& length) {
    // The checks use the sampled curve rather than the control points, because the spline can
    // swing or rise beyond the points it passes through.
    auto line = geometry::CentreLine(link.points, 0, link.points.size() - 1);
    for (const auto& p : line)
        CheckBox(entry, p, "the road");
    // The link's own two countries are left out, as the road has to start in one and end in the
    // other.
    for (const auto& country : layout.countries)
        if (country.name != link.first && country.name != link.second &&
            std::any_of(line.begin(), line.end(), [&](const auto& p) { return country.Contains(p); }))
            entry.Fail(fmt::format("road runs across {}'s ground", country.name));
    auto figures = geometry::Measure(line);
    length = figures.length;
    if (figures.length < kMinLinkLength)
        entry.Fail(
            fmt::format("road is {:.0f} m long, shorter than {:.0f} m", figures.length, kMinLinkLength));
    if (figures.curves < kMinLinkCurves)
        entry.Fail(fmt::format("road has {} curves, fewer than {}", figures.curves, kMinLinkCurves));
    if (figures.maxGrade > kMaxGrade)
        entry.Fail(fmt::format("road climbs at {:.1f} %, steeper than {:.0f} %", figures.maxGrade * 100,
                               kMaxGrade * 100));
    // A radius of 0 stands for a road without a bend, not for an infinitely sharp one, and must
    // not fail here.
    if (figures.minRadius > 0 && figures.minRadius < kMinBendRadius)
        entry.Fail(fmt::format("road bends at a radius of {:.0f} m, tighter than {:.0f} m", figures.minRadius,
                               kMinBendRadius));
    // Distances along the road in this check come from the same sampled line, so its message
    // agrees with the measured length.
    CheckOnGround(entry, link, layout, line);
}

// The two stations may come in either order along the road; only their distance apart is checked.
void ReadStations(ContentEntry& entry, WorldLink& link, float length) {
    // That is 400 m: 100 m clear at each end and 200 m between. On a shorter road no pair of
    // positions could pass the checks below, so this gives the clearer message.
    if (length < 2 * kStationMargin + kStationSpacing)
        entry.Fail("road is too short for its toll plaza and check point");
    link.tollPlaza = static_cast<float>(entry.Number("tollPlaza", kStationMargin, length - kStationMargin));
    link.checkPoint = static_cast<float>(entry.Number("checkPoint", kStationMargin, length - kStationMargin));
    if (std::abs(link.tollPlaza - link.checkPoint) < kStationSpacing)
        entry.Fail(fmt::format("toll plaza and check point are closer than {:.0f} m", kStationSpacing));
}

// A feature on the road keeps clear of the stations, whose volumes span the road there.
void RequireClearOfStations(const ContentEntry& entry, const WorldLink& link, float at,
                            std::string_view what) {
    for (float station : {link.tollPlaza, link.checkPoint})
        if (std::abs(at - station) < kFeatureClearance)
            entry.Fail(fmt::format("{} at {:.0f} m is within {:.0f} m of the toll plaza or check point", what,
                                   at, kFeatureClearance));
}

// An empty list is accepted. Distances must rise strictly, so a repeated one is refused as out of
// order.
std::vector<float> ReadDistances(ContentEntry& entry, std::string_view field, float length,
                                 std::size_t most) {
    const auto& list = entry.Array(field);
    if (list.size() > most) entry.Fail(fmt::format("field '{}' holds more than {} entries", field, most));
    std::vector<float> out;
    for (const auto& value : list) {
        if (!value.is_number()) entry.Fail(fmt::format("field '{}' must hold distances in metres", field));
        float at = value.get<float>();
        // A 2000 m road takes 100 to 1900 m, both ends included.
        if (!(at >= kStationMargin && at <= length - kStationMargin))
            entry.Fail(fmt::format("field '{}': {} lies outside {:.0f} to {:.0f} m", field, value.dump(),
                                   kStationMargin, length - kStationMargin));
        if (!out.empty() && at <= out.back())
            entry.Fail(fmt::format("field '{}' must be in order along the road", field));
        out.push_back(at);
    }
    return out;
}

// Must follow ReadStations, since the clearances are measured from the link's toll plaza and check
// point. Billboards and scenery are checked for range and order but may stand beside a station.
void ReadFeatures(ContentEntry& entry, WorldLink& link, float length) {
    link.railway = static_cast<float>(entry.Number("railway", kStationMargin, length - kStationMargin));
    RequireClearOfStations(entry, link, link.railway, "railway crossing");
    link.roadWorks = ReadDistances(entry, "roadWorks", length, kMostFeatures);
    for (float at : link.roadWorks)
        RequireClearOfStations(entry, link, at, "road works");
    link.billboards = ReadDistances(entry, "billboards", length, kMostFeatures);
    link.scenery = ReadDistances(entry, "scenery", length, kMostFeatures);
}
} // namespace

// Reads one link in the order its checks depend on: names, control points, the road's shape and
// length, stations, features, and last the pieces with their lanes. `layout` must already hold the
// road width and both countries.
WorldLink Link(const std::string& file, std::size_t index, const nlohmann::json& value,
               const WorldLayout& layout) {
    // Until both names are known, messages can only give the link's number; the second entry below
    // wraps the same JSON value under the countries' names.
    ContentEntry numbered(file, fmt::format("link {}", index + 1), value);
    const auto& names = numbered.Array("countries");
    if (names.size() != 2) numbered.Fail("field 'countries' must hold two country strings");
    WorldLink link;
    link.first = ReadCountryName(numbered, names.at(0));
    link.second = ReadCountryName(numbered, names.at(1));
    if (!roads::AreNeighbours(link.first, link.second))
        numbered.Fail(fmt::format("{} and {} are not joined by a link", link.first, link.second));
    ContentEntry entry(file, fmt::format("link {}-{}", link.first, link.second), value);
    // The names are already held; the field is read once more through the new entry before that
    // entry's Finish.
    entry.Array("countries");
    const auto& points = entry.Array("points");
    if (points.size() < 4) entry.Fail("field 'points' needs four or more control points");
    for (std::size_t i = 0; i < points.size(); ++i)
        link.points.push_back(Position(entry, points.at(i), fmt::format("control point {}", i + 1)));
    // These pointers lead into the layout's countries, which stay unchanged while a link is read.
    const auto* first = layout.Country(link.first);
    const auto* second = layout.Country(link.second);
    if (!first || !second) entry.Fail("both countries must be listed before the links");
    if (!first->Contains(link.points.front()))
        entry.Fail(fmt::format("road does not start in {}", link.first));
    if (!second->Contains(link.points.back())) entry.Fail(fmt::format("road does not end in {}", link.second));
    float length = 0;
    CheckRoad(entry, link, layout, length);
    // Keeps at least one control segment for each piece. With 4 points the split is 1 or 2; a
    // split at either end would give CentreLine an empty range, which it throws on.
    auto split =
        static_cast<std::size_t>(entry.Int("split", 1, static_cast<std::int32_t>(points.size()) - 2));
    ReadStations(entry, link, length);
    ReadFeatures(entry, link, length);
    const auto& pieces = entry.Array("pieces");
    if (pieces.size() != 2) entry.Fail("field 'pieces' must hold the link's two pieces");
    for (std::size_t i = 0; i < 2; ++i) {
        ContentEntry piece(file, fmt::format("link {}-{}: piece {}", link.first, link.second, i + 1),
                           pieces.at(i));
        link.pieces.at(i) = ReadPiece(std::move(piece), i, link, layout.roadWidth, split);
    }
    entry.Finish();
    return link;
}

// Checks that all three are numbers before converting, since nlohmann's get throws its own error
// on another type, without the entry's label.
glm::vec3 Position(const ContentEntry& entry, const nlohmann::json& value, std::string_view what) {
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); }))
        entry.Fail(fmt::format("{} must be [x, y, z]", what));
    glm::vec3 p{value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>()};
    // Tested after the conversion to float, which can turn a large JSON number such as 1e300
    // infinite.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        entry.Fail(fmt::format("{} must be finite", what));
    CheckBox(entry, p, what);
    return p;
}

// For a position that is a field of its own; the other overload takes values already in hand, such
// as items of a list.
glm::vec3 Position(ContentEntry& entry, std::string_view field) {
    const auto& value = entry.Any(field);
    return Position(entry, value, fmt::format("field '{}'", field));
}

} // namespace game::worldread
