/*
 * Turns the world layout into map meshes: the base map, and the route pieces, which are created
 * inactive under the names that game::minimap gives them. Both take their roads from roadLine, so
 * a highlighted route follows the same centre line as the base road below it. BuildRoutePieces
 * first goes through the countries for icons, interchanges, close-ups and arrows, then through the
 * links for mid roads and their arrows. A country or link that the layout lacks ends the build
 * with an exception instead of leaving a gap in the map.
 */
#include "scenes/world/MinimapPieces.h"

#include <map>
#include <set>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "game/world/Countries.h"
#include "game/world/RoadNetwork.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/minimap/ActivateInnerMiniMap.h"
#include "game/world/minimap/InnerMiniMapHolder.h"
#include "game/world/minimap/MiniMapRoute.h"
#include "scenes/world/MinimapShapes.h"

namespace scenes::minimap {

namespace {
using game::WorldLayout;

// Map sizes in metres: wide enough to read from the highest framing and on the big map.
constexpr float kBaseRoadWidth = 36, kRouteWidth = 56, kCloseUpWidth = 44;
// The dot has to be smaller than the icon's disc, since it is drawn on top of it.
constexpr float kIconRadius = 190, kIconDot = 90;
// The ring starts outside the icon, at 300 against 190, so one never covers the other.
constexpr float kInterchangeInner = 300, kInterchangeOuter = 360;
constexpr float kArrowLength = 150, kArrowWidth = 120, kArrowEvery = 800;
// Beyond the interchange's outer edge at 360, so the arrows stay clear of the ring.
constexpr float kCountryArrowsRadius = 520;
constexpr float kLineStep = 50; // a map line needs no more detail than this

// Muted, told apart at a glance.
const std::map<std::string_view, engine::Color>& countryTints() {
    // Built on the first call and kept. The keys are views of string literals, which last as long
    // as the program.
    static const std::map<std::string_view, engine::Color> tints{
        {"Pakistan", {0.13f, 0.24f, 0.16f, 1}},    {"India", {0.26f, 0.2f, 0.12f, 1}},
        {"China", {0.27f, 0.13f, 0.13f, 1}},       {"Russia", {0.15f, 0.18f, 0.27f, 1}},
        {"Turkey", {0.25f, 0.14f, 0.18f, 1}},      {"Iran", {0.14f, 0.23f, 0.24f, 1}},
        {"SaudiArabia", {0.24f, 0.23f, 0.13f, 1}}, {"Europe", {0.13f, 0.17f, 0.3f, 1}},
        {"Egypt", {0.27f, 0.21f, 0.15f, 1}}};
    return tints;
}

MapPoint flat(const glm::vec3& p) {
    return {p.x, p.z};
}

// Turns a missing country into an exception that names it, so the callers can use the result
// without a null check.
const game::WorldCountry& country(const WorldLayout& layout, std::string_view name) {
    const game::WorldCountry* c = layout.Country(name);
    if (!c) throw std::invalid_argument("minimap: the world layout has no country " + std::string(name));
    return *c;
}

// The same for roads. Callers may name the two countries in either order, but must then compare
// with l.first to know which way the points run.
const game::WorldLink& link(const WorldLayout& layout, std::string_view a, std::string_view b) {
    const game::WorldLink* l = layout.Link(a, b);
    if (!l)
        throw std::invalid_argument("minimap: the world layout has no road " + std::string(a) + "–" +
                                    std::string(b));
    return *l;
}

// The road's centre line from `from` to `to`, whichever way the layout lists the link.
std::vector<MapPoint> roadLine(const WorldLayout& layout, std::string_view from, std::string_view to) {
    const game::WorldLink& l = link(layout, from, to);
    std::vector<MapPoint> line;
    for (const auto& p : game::geometry::CentreLine(l.points, 0, l.points.size() - 1))
        line.push_back(flat(p));
    // The points run from l.first to l.second, so a request from the other end needs them turned
    // round; linkArrows takes its direction from this order. Turning comes before thinning, and
    // thinning counts from the start, so the two directions can keep different points between the
    // same ends.
    if (l.first != from) std::reverse(line.begin(), line.end());
    return Thinned(line, kLineStep);
}

// Where the road to `neighbour` leaves `country`.
MapPoint gate(const WorldLayout& layout, std::string_view country, std::string_view neighbour) {
    const game::WorldLink& l = link(layout, country, neighbour);
    // The first point belongs to l.first's end of the road and the last to l.second's.
    return flat(l.first == country ? l.points.front() : l.points.back());
}

MapPoint centre(const WorldLayout& layout, std::string_view name) {
    return flat(country(layout, name).centre);
}

// Chooses the way through a country by what comes before and after it. A route that starts here
// runs from the hub to the gate, one that ends here from the gate to the hub, and one that passes
// through bends towards the hub without reaching it. With gates at (-100,0) and (0,100) and the
// hub at (0,0), the middle of the curve is (-25,25).
std::vector<MapPoint> closeUpPath(const WorldLayout& layout, const game::minimap::CloseUp& c) {
    MapPoint hub = centre(layout, c.country);
    if (c.previous.empty()) return {hub, gate(layout, c.country, c.next)};
    if (c.next.empty()) return {gate(layout, c.country, c.previous), hub};
    return Curve(gate(layout, c.country, c.previous), hub, gate(layout, c.country, c.next));
}

// Along the line, an arrow every so often, none at the very ends where the interchanges are.
std::shared_ptr<engine::Mesh> linkArrows(const std::string& name, const std::vector<MapPoint>& line) {
    MapMesh mesh(name);
    // Both are distances from the start of the line and carry over from one segment to the next,
    // so the spacing ignores where the points lie. A line shorter than kArrowEvery gets no arrow.
    float travelled = 0, next = kArrowEvery;
    for (std::size_t i = 1; i < line.size(); ++i) {
        glm::vec2 step = line.at(i) - line.at(i - 1);
        float length = glm::length(step);
        // A loop, because one long segment can hold several arrows. With segments of 500 and 1500,
        // the first holds none and the second gets arrows 300 and 1100 along it, at 800 and 1600
        // overall; the next would be at 2400, past the end at 2000.
        while (length > 0 && travelled + length >= next) {
            MapPoint at = line.at(i - 1) + step * ((next - travelled) / length);
            mesh.Arrow(at, step, kArrowLength, kArrowWidth, height::kArrow, colour::kArrow);
            next += kArrowEvery;
        }
        travelled += length;
    }
    return mesh.Build();
}

// Four arrows about a country's icon, pointing away from it (leaving) or at it (arriving).
std::shared_ptr<engine::Mesh> countryArrows(const std::string& name, MapPoint at, bool outwards) {
    MapMesh mesh(name);
    for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(-1, 0), glm::vec2(0, -1)}) {
        // Either way the arrow covers 520 to 670 from the centre; only the end that holds the tip
        // changes.
        MapPoint tip =
            outwards ? at + d * (kCountryArrowsRadius + kArrowLength) : at + d * kCountryArrowsRadius;
        mesh.Arrow(tip, outwards ? d : -d, kArrowLength, kArrowWidth, height::kArrow, colour::kArrow);
    }
    return mesh.Build();
}

// Every close-up any route shows, by interchange, each with the way it takes through the country.
std::map<std::string, std::map<std::string, game::minimap::CloseUp>> everyCloseUp() {
    // Many routes share a way through a country. emplace keeps the first close-up for a direction
    // and ignores later ones, so each is drawn once per interchange.
    std::map<std::string, std::map<std::string, game::minimap::CloseUp>> out;
    for (std::string_view from : game::countries::kRecordOrder)
        for (std::string_view to : game::countries::kRecordOrder)
            for (const auto& c : game::minimap::RoutePieces(from, to).closeups)
                out[c.interchange].emplace(c.direction, c);
    return out;
}
} // namespace

void BuildBaseMap(engine::Object& parent, const WorldLayout& layout) {
    MapMesh land("MiniMapLand");
    for (const auto& c : layout.countries) {
        // A country missing from the tint table is still drawn, in the city colour.
        auto tint = countryTints().find(c.name);
        land.Rect(flat(c.centre), {c.width, c.depth}, height::kCountry,
                  tint != countryTints().end() ? tint->second : colour::kCity);
        land.Rect(flat(c.city.centre), {c.city.size.x, c.city.size.z}, height::kCity, colour::kCity);
    }
    MapObject(parent, "MiniMapLand", land.Build());
    MapMesh roads("MiniMapRoads");
    for (const auto& l : layout.links)
        roads.Line(roadLine(layout, l.first, l.second), kBaseRoadWidth, height::kBaseRoad, colour::kBaseRoad);
    MapObject(parent, "MiniMapRoads", roads.Build());
}

// Needs every country in kRecordOrder and every link in kLinks to be in the layout. An exception
// partway leaves the pieces made so far under the holder.
void BuildRoutePieces(engine::Object& holder, const WorldLayout& layout) {
    auto& list = holder.AddComponent<game::InnerMiniMapHolder>();
    auto closeUps = everyCloseUp();
    for (std::string_view name : game::countries::kRecordOrder) {
        MapPoint at = centre(layout, name);
        // The white dot sits half a metre above the disc, as two surfaces at the same height would
        // flicker.
        MapMesh icon(game::minimap::IconName(name));
        icon.Disc(at, kIconRadius, height::kIcon, colour::kIcon)
            .Disc(at, kIconDot, height::kIcon + 0.5f, engine::colors::White);
        MapObject(holder, game::minimap::IconName(name), icon.Build(), false);

        std::string interName = game::minimap::InterchangeName(name);
        MapMesh ring(interName);
        ring.Ring(at, kInterchangeInner, kInterchangeOuter, height::kInterchange, colour::kRoute);
        engine::Object& interchange = MapObject(holder, interName, ring.Build(), false);
        // The list follows the order of kRecordOrder, one entry per country.
        list.Innerminimaps.emplace_back(interchange.AddComponent<game::ActivateInnerMiniMap>());
        // The index operator adds an empty entry for an interchange that has no close-ups, so such
        // a country simply gets a ring without children.
        for (const auto& [direction, closeUp] : closeUps[interName]) {
            MapMesh road(direction);
            road.Line(closeUpPath(layout, closeUp), kCloseUpWidth, height::kCloseUp, colour::kCloseUp);
            MapObject(interchange, direction, road.Build(), false);
        }

        MapObject(holder, game::minimap::OutArrowsName(name),
                  countryArrows(game::minimap::OutArrowsName(name), at, true), false);
        MapObject(holder, game::minimap::InArrowsName(name),
                  countryArrows(game::minimap::InArrowsName(name), at, false), false);
    }
    // The names come from the road network and the geometry from the layout, so the two must agree
    // on which countries are joined.
    for (const auto& l : game::roads::kLinks) {
        std::string mid(game::minimap::MidRoadName(l.first, l.second));
        MapMesh road(mid);
        road.Line(roadLine(layout, l.first, l.second), kRouteWidth, height::kRoute, colour::kRoute);
        MapObject(holder, mid, road.Build(), false);
        // One mid road serves both directions, but the arrows need a mesh for each, because they
        // point along the line from its first country to its second.
        for (auto [from, to] : {std::pair{l.first, l.second}, std::pair{l.second, l.first}}) {
            std::string arrows = game::minimap::LinkArrowsName(from, to);
            MapObject(holder, arrows, linkArrows(arrows, roadLine(layout, from, to)), false);
        }
    }
}

} // namespace scenes::minimap
