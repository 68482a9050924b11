// "GamePlay/EnvBase", the scenery root loaded a while into the drive: along every link, roadside trees
// (ObjectsToggle), road works (RoadConstructionToggle) and the triggers of the larger scenery chunks
// (EnvToggle), whose chunks are the templates "GamePlay/<trigger name>", for the pieces of the job's
// route. Nothing of it shows until the truck's follower volume comes near.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/streaming/EnvToggle.h"
#include "game/world/streaming/ObjectsToggle.h"
#include "game/world/streaming/RoadConstructionToggle.h"
#include "game/world/triggers/BlinkRoundLight.h"
#include "kits/traffic/TrafficObstacle.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/world/CountryLook.h"
#include "scenes/world/KeepClear.h"
#include "scenes/world/WorldShared.h"

namespace scenes::world {

namespace {
using engine::Object;
constexpr float kTreeSpacing = 350; // between roadside tree groups along a link
constexpr float kToggleReach = 260; // along the road, how near the truck must be to see them
constexpr float kOffRoad = 14;      // nothing stands nearer the road's middle than this

// The country whose look a place on the link takes: the one its piece starts from.
const std::string& lookAt(const LinkGeometry& g, float distance) {
    return g.PieceAt(distance) == 0 ? g.link->first : g.link->second;
}

bool offRoad(const LinkGeometry& g, glm::vec3 p, float radius) {
    return game::geometry::FlatDistanceTo(g.line, p) >= kOffRoad + radius;
}

VolumePlan alongRoad(std::string name, const RoadSpot& spot, float across) {
    VolumePlan v = TallVolume(std::move(name), "Untagged", spot.position, across, 2 * kToggleReach);
    v.yaw = spot.heading;
    return v;
}

SceneryMesh::Built roadsideTrees(const LinkGeometry& g, float distance, Scatter& rnd) {
    SceneryMesh m(kLookSlots);
    RoadSpot spot = g.At(distance);
    const std::string& country = lookAt(g, distance);
    for (int i = 0; i < 10; ++i) {
        float side = i % 2 == 0 ? 1.0f : -1.0f;
        glm::vec3 at = spot.Side(side * rnd.Range(18, 45)) + spot.forward * rnd.Range(-120, 120);
        at.y = game::geometry::PointAt(g.line, distance).y;
        if (offRoad(g, at, 3)) AddTree(m, country, at, rnd.Range(0.8f, 1.3f));
    }
    return m.Finish(fmt::format("{}Trees{:.0f}", country, distance), CountryPaints(country));
}

void treeGroups(Object& holder, WorldShared& world, const LinkGeometry& g, std::size_t piece) {
    const std::string& name = g.link->pieces.at(piece).name;
    int n = 0;
    for (float d = kTreeSpacing / 2; d < g.length - kTreeSpacing / 2; d += kTreeSpacing) {
        if (g.PieceAt(d) != piece) continue;
        std::string key = fmt::format("{}Trees{}", name, ++n);
        Object& trigger = Volume(holder, alongRoad(key, g.At(d), 120));
        trigger.AddComponent<game::ObjectsToggle>();
        Object& trees = holder.Owner().CreateObject("Trees", &trigger, false);
        // The meshes lie in world space; the trigger turned along the road must not turn them.
        trees.SetRotation(glm::quat(1, 0, 0, 0));
        trees.SetPosition({0, 0, 0});
        Scatter rnd(key);
        SceneryMesh::Show(trees, world.Scenery(key, [&] { return roadsideTrees(g, d, rnd); }));
    }
}

void roadWorks(Object& holder, const LinkGeometry& g, float distance, int number, float roadWidth) {
    static const auto kCone = parts::Paint("Cone", {1, 0.45f, 0.05f, 1});
    static const auto kBarrier = parts::Paint("WorksBarrier", {0.95f, 0.95f, 0.95f, 1});
    static const auto kSign = parts::Paint("WorksSign", {1, 0.8f, 0.1f, 1});
    static const auto kMachine = parts::Paint("Digger", {0.95f, 0.7f, 0.1f, 1});
    RoadSpot spot = g.At(distance);
    Object& trigger = Volume(holder, alongRoad(fmt::format("RoadWorks{}", number), spot, 80));
    trigger.AddComponent<game::RoadConstructionToggle>();
    Object& works = holder.Owner().CreateObject("Works", &trigger, false);
    // On the verge beside the right-hand lanes, clear of the traffic; the same for every site.
    float verge = roadWidth / 2 + 1.5f;
    static std::map<float, SceneryMesh::Built> sites;
    auto site = sites.find(roadWidth);
    if (site == sites.end())
        site = sites
                   .emplace(roadWidth,
                            [&] {
                                SceneryMesh m(4);
                                for (int i = -4; i <= 4; ++i)
                                    m.Cone(0, {verge, 0, 6.0f * static_cast<float>(i)}, 0.25f, 0.8f, 6);
                                m.Box(1, {verge + 2, 0.6f, 0}, {0.3f, 1.2f, 20});
                                m.Box(2, {verge, 1.6f, -40}, {1.6f, 1.2f, 0.1f});
                                m.Box(3, {verge + 7, 1.6f, 8}, {3, 3.2f, 6});
                                return m.Finish("RoadWorks", {kCone, kBarrier, kSign, kMachine});
                            }())
                   .first;
    SceneryMesh::Show(works, site->second);
    kits::traffic::TrafficObstacle::AlongBody(works, -24.5f, 24.5f, 1.2f, 0.5f).centre.x = verge; // the cones
    auto lamp = std::make_shared<engine::Material>(*kSign);
    Object& light = parts::Block(works, "RoundLight", {verge + 2, 1.5f, -10}, {0.4f, 0.4f, 0.4f}, lamp);
    auto& blink = light.AddComponent<game::BlinkRoundLight>();
    blink.blinkma = lamp;
    blink.OffColor = {0.3f, 0.2f, 0.05f, 1};
}

// A chunk: a hamlet, a farm or a wood beside the road, in the look of the country it is in.
SceneryMesh::Built chunk(const LinkGeometry& g, float distance, int number) {
    SceneryMesh m(kLookSlots);
    RoadSpot spot = g.At(distance);
    const std::string& country = lookAt(g, distance);
    Scatter rnd(fmt::format("{}{}Env{}", g.link->first, g.link->second, number));
    float side = number % 2 == 0 ? 1.0f : -1.0f;
    glm::vec3 middle = spot.Side(side * 110);
    int kind = number % 3;
    for (int i = 0; i < 40; ++i) {
        glm::vec3 at = middle + spot.forward * rnd.Range(-90, 90) + spot.right * rnd.Range(-60, 60);
        if (kind == 2 || i >= 14) {
            if (offRoad(g, at, 3)) AddTree(m, country, at, rnd.Range(0.8f, 1.4f));
        } else {
            glm::vec2 size(rnd.Range(8, 14), rnd.Range(8, 14));
            if (offRoad(g, at, 10))
                AddHouse(m, country, at, size, kind == 0 ? 1 + std::floor(rnd.Range(0, 2)) : 1, spot.heading,
                         i % 2 == 0);
        }
    }
    return m.Finish(fmt::format("{}{}Env{}", g.link->first, g.link->second, number), CountryPaints(country));
}

std::string chunkName(const game::WorldLink& link, std::size_t number) {
    return fmt::format("{}{}Env{}", link.first, link.second, number + 1);
}

// One holder per piece of the job's route, named after it.
Object& envBase(engine::Engine& e, Object* parent, WorldShared& world) {
    Object& root = e.CreateObject("EnvBase", parent);
    auto route = JobRoute();
    for (const LinkGeometry& g : world.links) {
        const game::WorldLink& link = *g.link;
        for (std::size_t piece = 0; piece < 2; ++piece) {
            if (!OnRoute(route, link.pieces.at(piece).name)) continue;
            Object& holder = e.CreateObject(link.pieces.at(piece).name, &root);
            treeGroups(holder, world, g, piece);
            for (std::size_t i = 0; i < link.roadWorks.size(); ++i)
                if (g.PieceAt(link.roadWorks.at(i)) == piece)
                    roadWorks(holder, g, link.roadWorks.at(i), static_cast<int>(i) + 1,
                              world.layout.roadWidth);
            for (std::size_t i = 0; i < link.scenery.size(); ++i)
                if (g.PieceAt(link.scenery.at(i)) == piece)
                    Volume(holder, alongRoad(chunkName(link, i), g.At(link.scenery.at(i)), 300))
                        .AddComponent<game::EnvToggle>();
        }
    }
    return root;
}
} // namespace

void RegisterEnvTemplates(engine::Engine& engine, const std::shared_ptr<WorldShared>& world) {
    engine.RegisterTemplate("GamePlay/EnvBase", [world](engine::Engine& e, Object* parent) -> Object& {
        return envBase(e, parent, *world);
    });
    for (std::size_t l = 0; l < world->links.size(); ++l)
        for (std::size_t i = 0; i < world->links.at(l).link->scenery.size(); ++i) {
            std::string name = chunkName(*world->links.at(l).link, i);
            engine.RegisterTemplate("GamePlay/" + name,
                                    [world, l, i, name](engine::Engine& e, Object* parent) -> Object& {
                                        Object& root = e.CreateObject(name, parent);
                                        const LinkGeometry& g = world->links.at(l);
                                        SceneryMesh::Show(root, world->Scenery(name, [&] {
                                            return chunk(g, g.link->scenery.at(i), static_cast<int>(i) + 1);
                                        }));
                                        return root;
                                    });
        }
}

} // namespace scenes::world
