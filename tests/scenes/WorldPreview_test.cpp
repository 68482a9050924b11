// The world preview built from the shipped layout: every road piece and country is there under its
// name, the roads are solid where the lanes run, and the free camera sees the whole map from above.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/RoadNetwork.h"
#include "game/world/WorldLayoutLoader.h"
#include "scenes/world/WorldPreviewScene.h"

namespace {

constexpr double kFrame = 1.0 / 50.0;

const game::WorldLayout& Layout() {
    static const game::WorldLayout layout = game::LoadWorldLayout(engine::files::AssetReader::Content());
    return layout;
}

class WorldPreview : public ::testing::Test {
protected:
    WorldPreview() {
        engine.RegisterScene("Empty", 0, [](engine::Engine&) {});
        engine.LoadSceneNow("Empty");
        scenes::BuildWorldPreview(engine, Layout());
        engine.Frame(kFrame);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.Frame(kFrame);
    }
    engine::Object& Camera() { return *engine.Find("PreviewCamera"); }

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::Input input{engine};
};

TEST_F(WorldPreview, EveryPieceHasASurfaceWithMeshAndColliderAsFirstChild) {
    engine::Object* road = engine.Find("Road");
    ASSERT_NE(road, nullptr);
    for (const auto& link : game::roads::kLinks)
        for (auto piece : {game::roads::PieceName(link.first, link.second),
                           game::roads::PieceName(link.second, link.first)}) {
            engine::Object* object = road->FindChild(piece);
            ASSERT_NE(object, nullptr) << piece;
            engine::Object& surface = object->Child(0);
            EXPECT_EQ(surface.Name(), "Surface");
            auto* renderer = surface.GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << piece;
            auto* collider = surface.GetComponent<engine::MeshCollider>();
            ASSERT_NE(collider, nullptr) << piece;
            EXPECT_EQ(collider->TriangleCount(), renderer->GetMesh()->TriangleCount()) << piece;
            EXPECT_GT(collider->TriangleCount(), 100u) << piece;
        }
}

// Near the gates the road runs onto the country's ground at the same height; only the open road counts.
bool OnSomeGround(const glm::vec3& p) {
    for (const auto& c : Layout().countries)
        if (std::abs(p.x - c.centre.x) <= c.width / 2 && std::abs(p.z - c.centre.z) <= c.depth / 2)
            return true;
    return false;
}

TEST_F(WorldPreview, EveryLaneWaypointOnTheOpenRoadStandsOnItsRoad) {
    int checked = 0;
    for (const auto& link : Layout().links)
        for (const auto& piece : link.pieces) {
            engine::Object* surface = engine.Find("Road")->FindChild(piece.name)->FindChild("Surface");
            for (const auto& lane : piece.lanes)
                // Between waypoints, so the ray never falls exactly on the seam where two pieces meet.
                for (std::size_t i = 0; i + 1 < lane.points.size(); i += 3) {
                    glm::vec3 p = 0.5f * (lane.points.at(i).position + lane.points.at(i + 1).position);
                    if (OnSomeGround(p)) continue;
                    ++checked;
                    auto hit = world.Raycast(p + glm::vec3(0, 50, 0), {0, -1, 0}, 100);
                    ASSERT_TRUE(hit.has_value()) << piece.name << " between points " << i << " and " << i + 1;
                    EXPECT_EQ(&hit->collider->object(), surface) << piece.name << " point " << i;
                    EXPECT_NEAR(hit->point.y, p.y, 0.5f) << piece.name << " point " << i;
                }
        }
    EXPECT_GT(checked, 1000);
}

// Where a lane runs over a country's ground (and just past its edge), the first thing under it is the
// road at the lane's height, and nothing lies under the road there: road and ground meet level, with
// no wall of ground across the road and no step down off it.
TEST_F(WorldPreview, WhereALaneCrossesACountrysGroundRoadAndGroundMeetLevel) {
    constexpr float kPastTheEdge = 30, kStep = 2, kTolerance = 0.15f;
    auto overGround = [](const glm::vec3& p) {
        for (const auto& c : Layout().countries)
            if (std::abs(p.x - c.centre.x) <= c.width / 2 + kPastTheEdge &&
                std::abs(p.z - c.centre.z) <= c.depth / 2 + kPastTheEdge)
                return true;
        return false;
    };
    int checked = 0;
    for (const auto& link : Layout().links)
        for (const auto& piece : link.pieces)
            for (const auto& lane : piece.lanes)
                for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
                    glm::vec3 a = lane.points.at(i).position, b = lane.points.at(i + 1).position;
                    int steps = std::max(1, static_cast<int>(glm::distance(a, b) / kStep));
                    for (int k = 0; k < steps; ++k) {
                        glm::vec3 p = a + (b - a) * (static_cast<float>(k) + 0.5f) / static_cast<float>(steps);
                        if (!overGround(p)) continue;
                        ++checked;
                        auto top = world.Raycast(p + glm::vec3(0, 50, 0), {0, -1, 0}, 100);
                        ASSERT_TRUE(top.has_value()) << piece.name << " (" << p.x << ", " << p.z << ")";
                        ASSERT_NEAR(top->point.y, p.y, kTolerance)
                            << piece.name << " (" << p.x << ", " << p.z << "): "
                            << top->collider->object().Name() << " is the first thing under the lane";
                        auto below = world.Raycast(top->point - glm::vec3(0, kTolerance, 0), {0, -1, 0}, 100);
                        ASSERT_FALSE(below.has_value())
                            << piece.name << " (" << p.x << ", " << p.z << "): the road stands "
                            << top->point.y - below->point.y << " m over " << below->collider->object().Name();
                    }
                }
    EXPECT_GT(checked, 10000);
}

TEST_F(WorldPreview, CountriesStandOnFlatGroundAtTheirHeight) {
    for (const auto& country : Layout().countries) {
        engine::Object* holder = engine.Find("Countries")->FindChild(country.name);
        ASSERT_NE(holder, nullptr) << country.name;
        ASSERT_NE(holder->FindChild("Ground")->GetComponent<engine::TerrainCollider>(), nullptr);
        for (glm::vec3 offset : {glm::vec3(0), glm::vec3(country.width * 0.45f, 0, -country.depth * 0.45f)}) {
            glm::vec3 above = country.centre + offset + glm::vec3(0, 100, 0);
            auto hit = world.Raycast(above, {0, -1, 0}, 200);
            ASSERT_TRUE(hit.has_value()) << country.name;
            EXPECT_NEAR(hit->point.y, country.centre.y, 1.01f) << country.name; // the areas are 1 m slabs
        }
        for (const auto& point : country.finalPoints)
            EXPECT_NE(holder->FindChild(point.name), nullptr) << point.name;
    }
}

TEST_F(WorldPreview, TheCameraLooksStraightDownAndSeesTheWholeMap) {
    EXPECT_EQ(Camera().Position(), glm::vec3(0, scenes::kWorldPreviewCameraHeight, 0));
    EXPECT_NEAR(Camera().Forward().y, -1, 1e-4f);
    const auto& camera = *Camera().GetComponent<engine::Camera>();
    int checked = 0;
    for (auto* renderer : engine.FindComponents<engine::MeshRenderer>()) {
        EXPECT_TRUE(camera.IsVisible(renderer->WorldBounds(), 16.0f / 9.0f)) << renderer->object().Name();
        ++checked;
    }
    EXPECT_GT(checked, 24 + 9);
    // The far corners of the ±12 km box lie in view too, not just what happens to be built.
    for (float x : {-12000.0f, 12000.0f})
        for (float z : {-12000.0f, 12000.0f})
            EXPECT_TRUE(camera.ProjectToViewport({x, 0, z}, 16.0f / 9.0f).has_value()) << x << "," << z;
}

TEST_F(WorldPreview, TheFreeCameraFliesOverTheMapFasterHigherUp) {
    input.SetKey(engine::Key::W, true);
    Run(1);
    input.SetKey(engine::Key::W, false);
    glm::vec3 high = Camera().Position();
    EXPECT_NEAR(high.z, 0.5f * scenes::kWorldPreviewCameraHeight, 0.03f * scenes::kWorldPreviewCameraHeight);
    EXPECT_FLOAT_EQ(high.x, 0);
    input.SetKey(engine::Key::Q, true);
    Run(20); // down to the lowest height, and no further
    input.SetKey(engine::Key::Q, false);
    EXPECT_FLOAT_EQ(Camera().Position().y, 20);
    input.SetKey(engine::Key::LeftArrow, true);
    Run(1);
    EXPECT_NEAR(Camera().Position().x, -10, 0.5f); // 0.5 × 20 m per second
}

} // namespace
