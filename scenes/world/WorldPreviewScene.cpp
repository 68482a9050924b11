/*
 * Builds the preview scene in stages: countries, roads, sun and camera first, then the narrowing
 * to a job if one was handed over, and last the city life and the test drive. The order matters
 * because the later stages find "Road" and "PreviewCamera" by name. The job comes from
 * GameController's shared state, not from a parameter.
 */
#include "scenes/world/WorldPreviewScene.h"

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/GameController.h"
#include "game/world/RoadNetwork.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/WorldLayoutLoader.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/world/FreeCamera.h"
#include "scenes/world/RoadGeometry.h"
#include "scenes/world/TerrainTiles.h"
#include "scenes/world/WorldShared.h"
#include "scenes/world/WorldLife.h"
#include "scenes/world/WorldPreviewJob.h"
#include "scenes/world/WorldPreviewTestDrive.h"
#include "scenes/world/WorldPreviewTraffic.h"

namespace scenes {

namespace {
using parts::Block;
using parts::Paint;
constexpr int kBuildIndex = 91;
constexpr float kMarkerHeight = 6;

// Only the area's width and depth are used; its height is ignored. Raised by half its thickness of
// 1, the slab rests on the area's centre height.
void Area(engine::Object& parent, const std::string& name, const game::WorldArea& area,
          const std::shared_ptr<engine::Material>& paint) {
    // Drawn as a thin slab on the ground so the areas read from high above.
    Block(parent, name, area.centre + glm::vec3(0, 0.5f, 0), {area.size.x, 1, area.size.z}, paint);
}

// The paints are static, so all countries share one material of each kind. Blocks take the
// layout's world positions as they are, which works because the holders stay at the origin.
void Country(engine::Object& parent, const game::WorldCountry& country) {
    static const auto kFinish = Paint("FinishPoint", {0.9f, 0.2f, 0.2f, 1});
    static const auto kFuel = Paint("RefillPetrol", {0.95f, 0.75f, 0.1f, 1});
    static const auto kGarage = Paint("GarageArea", {0.3f, 0.5f, 0.9f, 1});
    static const auto kCity = Paint("City", {0.6f, 0.6f, 0.62f, 1});
    engine::Object& holder = parent.Owner().CreateObject(country.name, &parent);
    world::BuildGround(holder, country);
    Area(holder, "City", country.city, kCity);
    Area(holder, "GarageArea", country.garageArea, kGarage);
    Area(holder, "RefillPetrol", country.fuelStation, kFuel);
    for (const auto& point : country.finalPoints)
        Block(holder, point.name, point.position + glm::vec3(0, kMarkerHeight / 2, 0),
              {20, kMarkerHeight, 20}, kFinish);
}

// `distance` is measured along the whole `line`, not from the start of the piece. The block keeps
// to the world's axes however the road turns, and is raised by half its height to stand on the
// road.
void Station(engine::Object& piece, const char* name, const std::vector<glm::vec3>& line, float distance,
             const std::shared_ptr<engine::Material>& paint) {
    glm::vec3 at = game::geometry::PointAt(line, distance);
    Block(piece, name, at + glm::vec3(0, kMarkerHeight / 2, 0), {30, kMarkerHeight, 8}, paint);
}

void Link(engine::Object& road, const game::WorldLink& link, float width) {
    static const auto kAsphalt = Paint("Asphalt", {0.16f, 0.16f, 0.17f, 1});
    static const auto kToll = Paint("TollPlaza", {0.9f, 0.5f, 0.1f, 1});
    static const auto kCheck = Paint("CheckPoint", {0.2f, 0.3f, 0.8f, 1});
    auto whole = game::geometry::CentreLine(link.points, 0, link.points.size() - 1);
    // The first piece's length is where the link changes from one piece to the next, in the same
    // measure as the station distances. A link without pieces throws here.
    float firstLength =
        game::geometry::Measure(game::geometry::CentreLine(link.points, 0, link.pieces.at(0).lastPoint))
            .length;
    for (std::size_t i = 0; i < link.pieces.size(); ++i) {
        engine::Object& piece = road.Owner().CreateObject(link.pieces.at(i).name, &road);
        // Created before the stations, so the surface stays the piece's first child.
        engine::Object& surface = road.Owner().CreateObject("Surface", &piece);
        auto mesh = world::RoadMesh(link, i, width);
        surface.AddComponent<engine::MeshRenderer>(mesh, kAsphalt);
        // The collider is made from the very mesh that is drawn, so both follow the same shape.
        world::AddRoadCollider(surface, *mesh);
        // Each station belongs to the piece it stands on, so it shows and hides with that piece.
        if ((link.tollPlaza < firstLength) == (i == 0))
            Station(piece, "TollPlaza", whole, link.tollPlaza, kToll);
        // True when "lies on the first piece" and "this is the first piece" agree. With a first
        // piece 3000 long and a check point at 3500, piece 0 compares false with true and skips
        // it, while piece 1 compares false with false and draws it. This counts on links of two
        // pieces.
        if ((link.checkPoint < firstLength) == (i == 0))
            Station(piece, "CheckPoint", whole, link.checkPoint, kCheck);
    }
}

// The land along the route, as the driving scene lays it; the whole map's would cost seconds.
void ShowJobLand(engine::Engine& engine, const game::WorldLayout& layout, std::string_view from,
                 std::string_view to) {
    world::WorldShared shared(layout);
    // Route names without an object under "Road" are passed over.
    for (const std::string& name : game::roads::RouteNames(from, to))
        if (engine::Object* piece = engine.FindAny("Road/" + name)) world::AddTerrainTiles(*piece, shared, name);
}

void Rig(engine::Engine& engine) {
    engine::Object& sun = engine.CreateObject("Sun");
    sun.SetEuler({50, -30, 0});
    sun.AddComponent<engine::Light>();
    engine::Object& rig = engine.CreateObject("PreviewCamera");
    rig.SetPosition({0, kWorldPreviewCameraHeight, 0});
    rig.SetEuler({90, 0, 0}); // straight down, north at the top of the screen
    auto& camera = rig.AddComponent<engine::Camera>();
    camera.nearClipPlane = 10;
    // At the starting height of 22000 the far plane of 44000 leaves room to climb as much again
    // before ground at y = 0 is cut off.
    camera.farClipPlane = 2 * kWorldPreviewCameraHeight;
    rig.AddComponent<world::FreeCamera>();
}
} // namespace

void BuildWorldPreview(engine::Engine& engine, const game::WorldLayout& layout) {
    engine::Object& countries = engine.CreateObject("Countries");
    for (const auto& country : layout.countries)
        Country(countries, country);
    engine::Object& road = engine.CreateObject("Road");
    for (const auto& link : layout.links)
        Link(road, link, layout.roadWidth);
    Rig(engine);
}

void BuildWorldPreviewScene(engine::Engine& engine, const game::WorldLayout& layout) {
    BuildWorldPreview(engine, layout);
    // A job handed over (--job) narrows the preview to that job's world, with its land and traffic.
    if (const auto& to = game::GameController::ToCountry)
        if (ShowJobRoute(engine, layout, game::GameController::JobCountry, *to)) {
            // Reached only when the route was found; otherwise the whole map stays on, without
            // land or traffic.
            ShowJobLand(engine, layout, game::GameController::JobCountry, *to);
            ShowJobTraffic(engine, layout, game::GameController::JobCountry, *to);
        }
    PlaceWorldLife(engine, layout);
    // Comes after the build because it picks up the road root and the camera rig by name, and
    // leaves its references unset if they aren't there.
    world::AddTestDrive(engine, layout);
}

// The layout is loaded inside the callback, so registering reads no file, and each build of the
// scene loads it afresh. It lives until that build returns.
void RegisterWorldPreview(engine::Engine& engine) {
    engine.RegisterScene("WorldPreview", kBuildIndex, [](engine::Engine& e) {
        BuildWorldPreviewScene(e, game::LoadWorldLayout(engine::files::AssetReader::Content()));
    });
}

} // namespace scenes
