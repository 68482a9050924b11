/*
 * Checks the shape builders, the validation a mesh goes through when it is changed, and the
 * geometry helpers for bounds and smooth normals. The shape cases run each builder through one set
 * of rules on size, normals and winding, while the Heightfield and Ribbon tests pin exact vertices
 * and the inputs they refuse. The bad mesh cases edit a good quad's arrays directly and expect
 * Changed() to refuse them. Vertex order matters here, since several tests read positions by
 * index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshShapes.h"

using engine::Mesh;
namespace shapes = engine::shapes;

namespace {

struct ShapeCase {
    const char* name;
    // A function rather than a finished mesh, so the shape is built inside the running test and
    // not while the cases are being registered.
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 size;
    bool closed; // every face points away from the centre
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, AreValidSizedAndFaceTheirNormals) {
    auto mesh = GetParam().make();
    ASSERT_NO_THROW(mesh->Validate());
    ASSERT_GT(mesh->TriangleCount(), 0u);
    glm::vec3 size = mesh->LocalBounds().Size();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(size[i], GetParam().size[i], 0.02f) << "axis " << i;
    for (const auto& n : mesh->normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    glm::vec3 centre = mesh->LocalBounds().Center();
    // Validate() has passed by now and refuses a partial triangle or an index past the end, so i +
    // 1, i + 2 and the position lookups stay in range.
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        glm::vec3 a = mesh->positions[mesh->indices[i]], b = mesh->positions[mesh->indices[i + 1]],
                  c = mesh->positions[mesh->indices[i + 2]];
        // The cross product of two edges points to the side the winding faces, and its length is
        // twice the triangle's area. A triangle without area gives zero and so fails the strict
        // comparison below too.
        glm::vec3 face = glm::cross(b - a, c - a);
        glm::vec3 n = mesh->normals[mesh->indices[i]];
        EXPECT_GT(glm::dot(face, n), 0) << "triangle " << i / 3 << " faces away from its normal";
        // The line from the centre of the bounds to the triangle's middle points outwards on these
        // convex solids. On a flat shape the centre lies in the surface itself, the dot product
        // would be 0, and the check cannot apply.
        if (GetParam().closed) {
            EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0)
                << "triangle " << i / 3 << " faces inwards";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    ::testing::Values(ShapeCase{"Box",
                                [] {
                                    return shapes::Box({2, 3, 4});
                                },
                                {2, 3, 4},
                                true},
                      ShapeCase{"Plane", [] { return shapes::Plane(10, 20, 4, 3); }, {10, 0, 20}, false},
                      ShapeCase{"Quad", [] { return shapes::Quad(2, 1); }, {2, 1, 0}, false},
                      ShapeCase{"Cylinder", [] { return shapes::Cylinder(0.5f, 2, 16); }, {1, 2, 1}, true},
                      ShapeCase{"Sphere", [] { return shapes::Sphere(1, 24, 16); }, {2, 2, 2}, true},
                      ShapeCase{"Ribbon",
                                [] {
                                    // The path is the centre line: 10 long in Z, with half of the
                                    // width 4 on each side in X.
                                    return shapes::Ribbon({{0, 0, 0}, {0, 0, 10}}, 4);
                                },
                                {4, 0, 10},
                                false},
                      ShapeCase{"Heightfield",
                                [] {
                                    // Three columns 5 apart span 10, two rows 4 apart span 4, and
                                    // heights from 0 to 3 make the box 3 high.
                                    return shapes::Heightfield(3, 2, std::vector<float>{0, 1, 3, 0, 2, 1},
                                                               {5, 4});
                                },
                                {10, 3, 4},
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// The quad's normal points to -Z, so a camera looking along +Z sees its front.
TEST(Shapes, UpFacingSurfacesFaceUpAndTheQuadFacesTheCamera) {
    EXPECT_EQ(shapes::Plane()->normals.front(), glm::vec3(0, 1, 0));
    EXPECT_EQ(shapes::Quad()->normals.front(), glm::vec3(0, 0, -1));
    auto road = shapes::Ribbon({{0, 0, 0}, {0, 0, 5}, {5, 0, 10}}, 3);
    for (const auto& n : road->normals)
        EXPECT_NEAR(n.y, 1.0f, 1e-5f);
}

TEST(Heightfield, LaysItsHeightsOutAsTheTerrainDoesWithNormalsUpTheSlope) {
    // A ramp rising 1 m per 2 m along +X, flat along Z.
    auto mesh = shapes::Heightfield(3, 2, std::vector<float>{0, 1, 2, 0, 1, 2}, {2, 3});
    ASSERT_EQ(mesh->positions.size(), 6u);
    // Heights run row by row, so the index is 1 * 3 + 2 = 5. The position is 2 * 2 in X, the
    // height 2 in Y and 1 * 3 in Z.
    EXPECT_EQ(mesh->positions[5], glm::vec3(4, 2, 3)); // column 2, row 1
    EXPECT_EQ(mesh->uvs[5], glm::vec2(1, 1));
    // A slope of 0.5 along X has the normal (-0.5, 1, 0) before scaling to unit length. Edge
    // vertices have to give the same result, although they have a neighbour on one side only.
    glm::vec3 expected = glm::normalize(glm::vec3(-0.5f, 1, 0));
    for (const auto& n : mesh->normals)
        EXPECT_NEAR(glm::distance(n, expected), 0, 1e-5f);
}

TEST(Heightfield, RefusesGridsThatDoNotAddUp) {
    std::vector<float> four{0, 0, 0, 0};
    // The four heights match 1 × 4, so the count is right and the single column, which leaves no
    // cell to fill, is the reason to refuse. The next grid needs six heights, and the one after
    // has zero spacing.
    EXPECT_THROW(shapes::Heightfield(1, 4, four, {1, 1}), std::invalid_argument);
    EXPECT_THROW(shapes::Heightfield(2, 3, four, {1, 1}), std::invalid_argument);
    EXPECT_THROW(shapes::Heightfield(2, 2, four, {0, 1}), std::invalid_argument);
    // Grid, count and spacing are valid in the next call, so the NaN alone must cause the throw.
    four[2] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(shapes::Heightfield(2, 2, four, {1, 1}), std::invalid_argument);
}

TEST(Ribbon, FollowsItsPathAtItsWidthWithDistanceAlongV) {
    // A road going forward and then turning right.
    std::vector<glm::vec3> path{{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 20}};
    auto road = shapes::Ribbon(path, 6, {0, 1, 0}, 2);
    ASSERT_EQ(road->positions.size(), 6u);              // the repeated point is skipped
    EXPECT_EQ(road->positions[0], glm::vec3(-3, 0, 0)); // left edge first
    EXPECT_EQ(road->positions[1], glm::vec3(3, 0, 0));
    // Positions come in left and right pairs. The width is measured across each pair, so the
    // middle pair at the bend must be 6 apart as well.
    for (std::size_t i = 0; i < road->positions.size(); i += 2)
        EXPECT_NEAR(glm::distance(road->positions[i], road->positions[i + 1]), 6.0f, 1e-4f);
    EXPECT_FLOAT_EQ(road->uvs[2].y, 5.0f); // 10 m at 2 m per unit
    // V adds up the length along the path: 10 for the first leg and about 14.14 for the diagonal
    // one, over 2 per unit, is about 12.07.
    EXPECT_NEAR(road->uvs[4].y, (10 + std::sqrt(200.0f)) / 2, 1e-4f);
    EXPECT_EQ(road->TriangleCount(), 4u);
}

TEST(Ribbon, NeedsTwoDistinctPoints) {
    EXPECT_THROW(shapes::Ribbon({}, 4), std::invalid_argument);
    // The repeated point is skipped, which leaves one point and no direction to lay a ribbon
    // along.
    EXPECT_THROW(shapes::Ribbon({{1, 0, 1}, {1, 0, 1}}, 4), std::invalid_argument);
}

// A way to break a good quad, and a piece of the text that the exception must contain.
struct BadMeshCase {
    const char* name;
    std::function<void(Mesh&)> spoil;
    const char* message;
};

class BadMesh : public ::testing::TestWithParam<BadMeshCase> {};

TEST_P(BadMesh, IsRefusedWithItsFaultNamedAndLeftUnchanged) {
    auto mesh = shapes::Quad();
    mesh->name = "Sign";
    auto bounds = mesh->LocalBounds();
    auto version = mesh->Version();
    // The arrays are public, so the mesh learns of the damage when Changed() is called. Bounds and
    // version are read before that to have something to compare with.
    GetParam().spoil(*mesh);
    try {
        mesh->Changed();
        // FAIL() records the failure and returns from the test, so the checks after the catch are
        // not reached when the bad mesh is accepted.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("mesh 'Sign'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
    EXPECT_EQ(mesh->Version(), version);
    EXPECT_EQ(mesh->LocalBounds().Size(), bounds.Size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadMesh,
    ::testing::Values(BadMeshCase{"IndexPastTheEnd", [](Mesh& m) { m.indices[2] = 4; }, "index 2 is 4"},
                      BadMeshCase{"PartialTriangle", [](Mesh& m) { m.indices.pop_back(); }, "whole number"},
                      BadMeshCase{"NormalsMissing", [](Mesh& m) { m.normals.pop_back(); }, "3 normals"},
                      BadMeshCase{"SubmeshTooLong",
                                  [](Mesh& m) {
                                      // Start 3 plus count 6 is 9, past the six indices of the
                                      // quad.
                                      m.submeshes = {{3, 6}};
                                  },
                                  "submesh 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bounds, FollowTheirMeshThroughRotationScaleAndMove) {
    engine::Bounds unit({-1, -1, -1}, {1, 1, 1});
    // The rightmost matrix applies first: scale, then turn, then move. The square of side 2 seen
    // from above spans its diagonal after 45°, 2√2 or about 2.83, and the height becomes 2 * 3 =
    // 6.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0)) *
                  glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0)) *
                  glm::scale(glm::mat4(1.0f), glm::vec3(1, 3, 1));
    auto moved = unit.Transformed(m);
    EXPECT_NEAR(moved.Center().x, 10, 1e-5f);
    EXPECT_NEAR(moved.Size().x, 2 * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(moved.Size().y, 6, 1e-5f);
    // Empty bounds must stay empty; moving them like a real box would make nothing appear to take
    // up space.
    EXPECT_TRUE(engine::Bounds().Transformed(m).Empty());
}

TEST(Mesh, SmoothNormalsMatchTheWinding) {
    auto quad = shapes::Quad();
    // Clearing first makes sure that the normals checked below were rebuilt from the triangles and
    // are not the builder's own.
    quad->normals.clear();
    quad->ComputeSmoothNormals();
    for (const auto& n : quad->normals)
        EXPECT_NEAR(n.z, -1.0f, 1e-5f);
}

} // namespace
