// "GamePlay/Road": every country's own roads and every piece of every link, all switched off; the
// job's route switches its own on (RoadActivation). A road's first child holds all of it: its surface
// and, on the job's route, what stands on it.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/state/GameController.h"
#include "game/world/RoadNetwork.h"
#include "game/world/streaming/RoadActivation.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/world/RoadFeatures.h"
#include "scenes/world/RoadGeometry.h"
#include "scenes/world/TerrainTiles.h"
#include "scenes/world/WorldLayers.h"
#include "scenes/world/WorldShared.h"

namespace scenes::world {

namespace {
using engine::Object;
// Fixed for roads inside a country; link pieces take their width from the layout.
constexpr float kCountryRoadWidth = 10;

// One material serves all the roads, so a change to it shows on every one of them. It is made on
// first use.
const std::shared_ptr<engine::Material>& asphalt() {
    static const auto kAsphalt = [] {
        auto paint = parts::Paint("Asphalt", {0.16f, 0.16f, 0.17f, 1});
        paint->SetFloat(engine::Environment::kWetnessProperty, 1); // the road shines in the rain
        return paint;
    }();
    return kAsphalt;
}

// A country's roads run from its middle to each gate, to each delivery point and to the starting
// slots, on the flat ground.
std::shared_ptr<engine::Mesh> countryRoads(const WorldShared& world, const game::WorldCountry& c) {
    std::vector<glm::vec3> ends = Gates(world.layout, c);
    for (const auto& point : c.finalPoints)
        ends.push_back(point.position);
    // The first slot stands for all of them, so the starting slots get a single road.
    if (!c.slots.empty()) ends.push_back(c.slots.front().truck);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = c.name + "Roads";
    glm::vec3 lift(0, kRoadLift, 0);
    // Each end is brought to the centre's height, which keeps the strips level, and both ends are
    // raised by the same lift.
    for (const glm::vec3& end : ends) {
        auto strip = engine::shapes::Ribbon({c.centre + lift, glm::vec3(end.x, c.centre.y, end.z) + lift},
                                            kCountryRoadWidth, {0, 1, 0}, kMetresPerTextureRepeat);
        // Taken before the strip's vertices are added, because its indices count from 0. If the
        // mesh already holds 4 vertices, the strip's index 0 becomes 4; without the shift it would
        // redraw the first strip.
        auto base = static_cast<std::uint32_t>(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(), strip->positions.begin(), strip->positions.end());
        mesh->normals.insert(mesh->normals.end(), strip->normals.begin(), strip->normals.end());
        mesh->uvs.insert(mesh->uvs.end(), strip->uvs.begin(), strip->uvs.end());
        for (auto i : strip->indices)
            mesh->indices.push_back(base + i);
    }
    // The arrays were filled directly, so the mesh is told once, after the last strip.
    mesh->Changed();
    return mesh;
}

// Called once per piece. The layout gives features as distances along the whole link, and PieceAt
// turns a distance into a piece number, so a feature is built only in the call for its own piece.
void pieceFeatures(Object& road, const LinkGeometry& g, std::size_t piece, float width) {
    const game::WorldLink& link = *g.link;
    if (g.PieceAt(link.tollPlaza) == piece) AddTollPlaza(road, g.At(link.tollPlaza), width);
    if (g.PieceAt(link.checkPoint) == piece) AddCheckPost(road, g, link.checkPoint, width);
    if (g.PieceAt(link.railway) == piece) AddRailwayCrossing(road, g.At(link.railway), width);
    // The number passed on is the billboard's place in the link's full list, so it doesn't start
    // again at 0 on the second piece.
    for (std::size_t i = 0; i < link.billboards.size(); ++i)
        if (g.PieceAt(link.billboards.at(i)) == piece)
            AddBillboard(road, g.At(link.billboards.at(i)), width, static_cast<int>(i));
    // The border post stands where the two pieces meet; each piece has its country's gate.
    if (piece == 1) AddSecurityGate(road, g.At(g.firstPieceLength), width);
    // Each piece has its junction at its outer end: the link's first point for piece 0, its last
    // for any other. The inner ends meet at the border and get none.
    AddIntersection(road, piece == 0 ? link.points.front() : link.points.back());
}

// Creates the roads and lists them in RoadActivation, countries first and then link pieces in
// layout order. The layers are set up first because surfaces are put on the ground layer below.
Object& build(engine::Engine& e, Object* parent, WorldShared& world) {
    UseWorldLayers(e);
    Object& root = e.CreateObject("Road", parent);
    auto& activation = root.AddComponent<game::RoadActivation>();
    auto route = JobRoute();
    for (const auto& c : world.layout.countries) {
        Object& country = e.CreateObject(c.name, &root, false);
        // Off like its parent, so switching on the country alone doesn't show its roads; the child
        // has to go on too.
        Object& roads = e.CreateObject("Roads", &country, false);
        roads.AddComponent<engine::MeshRenderer>(
            world.Mesh(c.name + "Roads", [&] { return countryRoads(world, c); }), asphalt());
        activation.Roads.emplace_back(country);
    }
    for (const LinkGeometry& g : world.links)
        for (std::size_t i = 0; i < g.link->pieces.size(); ++i) {
            const std::string& name = g.link->pieces.at(i).name;
            Object& piece = e.CreateObject(name, &root, false);
            Object& road = e.CreateObject("Carriageway", &piece, false);
            Object& surface = e.CreateObject("Surface", &road);
            // On this layer the follower volumes and markers aren't tested against the road, as
            // UseWorldLayers has set.
            surface.SetLayer(kGroundLayer);
            // The callback captures the loop's variables by reference, so it may only run during
            // this call.
            const auto& mesh = world.Mesh(name, [&] { return RoadMesh(*g.link, i, world.layout.roadWidth); });
            surface.AddComponent<engine::MeshRenderer>(mesh, asphalt());
            AddRoadCollider(surface, *mesh);
            // Pieces off the route keep their bare surface and collider, which saves building
            // features and land that the job won't show.
            if (OnRoute(route, name)) {
                pieceFeatures(road, g, i, world.layout.roadWidth);
                AddTerrainTiles(piece, world, name);
            }
            activation.Roads.emplace_back(piece);
        }
    return root;
}
} // namespace

// Reads the job from GameController at the time of the call, so a road root built earlier doesn't
// follow a later change of job. Without a destination, an empty name is passed on.
std::vector<std::string> JobRoute() {
    return game::roads::RouteNames(game::GameController::JobCountry,
                                   game::GameController::ToCountry.value_or(""));
}

// An empty route means no restriction: every piece counts as on it and is built in full.
bool OnRoute(const std::vector<std::string>& route, const std::string& piece) {
    return route.empty() || std::find(route.begin(), route.end(), piece) != route.end();
}

// A link's first country has its gate at the link's first point, the second at its last. The order
// follows the layout's links, and AddCutDistanceTruckPositions takes the front one, so reordering
// links can move the truck's place. Links must have points.
std::vector<glm::vec3> Gates(const game::WorldLayout& layout, const game::WorldCountry& country) {
    std::vector<glm::vec3> gates;
    for (const auto& link : layout.links) {
        if (link.first == country.name) gates.push_back(link.points.front());
        if (link.second == country.name) gates.push_back(link.points.back());
    }
    return gates;
}

void RegisterRoadTemplate(engine::Engine& engine, const std::shared_ptr<WorldShared>& world) {
    // The callback holds its own share of `world`, which keeps it alive as long as the template
    // and lets repeated builds use the same one. The scope lasts until the build has returned.
    engine.RegisterTemplate("GamePlay/Road", [world](engine::Engine& e, Object* parent) -> Object& {
        engine::Engine::BuildScope scope(e);
        return build(e, parent, *world);
    });
}

} // namespace scenes::world
