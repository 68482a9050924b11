// The skid-mark ribbon: one lifted, dark, see-through quad per linked pair of marks, rebuilt only when
// the marks change (and not more often than its interval), bounded by the ring, the oldest fading out.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "kits/vehicle/SkidMarkMesh.h"
#include "kits/vehicle/SkidMarks.h"

namespace {

using kits::vehicle::SkidMarkMesh;
using kits::vehicle::SkidMarks;

struct Marks {
    engine::Engine engine;
    SkidMarks& marks = engine.CreateObject("Skidmarks").AddComponent<SkidMarks>();
    SkidMarkMesh& mesh = *marks.GetComponent<SkidMarkMesh>();

    // A straight track of `count` marks a metre apart along +Z, at full slip.
    void Track(int count, float x = 0) {
        int last = -1;
        for (int i = 0; i < count; ++i)
            last = marks.AddSkidMark({x, 0, float(i)}, {0, 1, 0}, 1.0f, last);
    }
};

TEST(SkidMarkMesh, EachLinkedPairIsALiftedQuadAcrossTheTrack) {
    Marks t;
    ASSERT_NE(t.marks.GetComponent<SkidMarkMesh>(), nullptr) << "the marks bring their drawer";
    t.Track(3);
    t.Track(1, 5); // a lone mark is no strip
    t.mesh.Refresh();
    const engine::Mesh& m = t.mesh.Mesh();
    ASSERT_EQ(t.mesh.QuadCount(), 2u);
    EXPECT_EQ(m.TriangleCount(), 4u);
    float half = t.marks.markWidth / 2;
    for (const glm::vec3& p : m.positions) {
        EXPECT_FLOAT_EQ(p.y, t.mesh.lift);
        EXPECT_NEAR(std::abs(p.x), half, 1e-5f);
        EXPECT_GE(p.z, 0.0f);
        EXPECT_LE(p.z, 2.0f);
    }
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                  c = m.positions[m.indices[i + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "faces up, towards the camera above";
    }
    auto* renderer = t.marks.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetMesh().get(), &m);
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    EXPECT_TRUE(renderer->SharedMaterial()->Transparent());
    for (const engine::Color& c : m.colors) {
        EXPECT_LT(c.r, 0.2f);
        EXPECT_GT(c.a, 0.0f);
        EXPECT_LT(c.a, 1.0f);
    }
}

TEST(SkidMarkMesh, RebuiltOnlyWhenTheMarksChange) {
    Marks t;
    t.mesh.Refresh();
    EXPECT_EQ(t.mesh.QuadCount(), 0u) << "no marks, nothing drawn";
    t.Track(4);
    t.mesh.Refresh();
    std::uint64_t built = t.mesh.Mesh().Version();
    t.engine.Frame(1.0 / 60);
    t.mesh.Refresh();
    EXPECT_EQ(t.mesh.Mesh().Version(), built);
    t.marks.Clear();
    t.engine.Frame(1.0 / 60); // the engine refreshes it after movement, at most every rebuildInterval
    EXPECT_EQ(t.mesh.QuadCount(), 3u) << "a changed ring waits out the interval";
    t.engine.Frame(t.mesh.rebuildInterval);
    EXPECT_EQ(t.mesh.QuadCount(), 0u);
    EXPECT_NE(t.mesh.Mesh().Version(), built);
}

TEST(SkidMarkMesh, TheRingBoundsTheMeshAndTheOldestMarksFadeOut) {
    Marks t;
    t.marks.maxMarks = 40;
    t.Track(500);
    t.mesh.Refresh();
    const engine::Mesh& m = t.mesh.Mesh();
    EXPECT_LE(t.mesh.QuadCount(), 39u);
    EXPECT_GE(t.mesh.QuadCount(), 30u) << "the faded-out oldest strip at most goes";
    float oldest = 1, newest = 0;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        if (m.positions[i].z < 470) oldest = std::min(oldest, m.colors[i].a);
        if (m.positions[i].z > 495) newest = std::max(newest, m.colors[i].a);
        EXPECT_GE(m.positions[i].z, 459.0f) << "only what the ring holds";
    }
    EXPECT_NEAR(newest, t.mesh.opacity, 1e-5f);
    EXPECT_LT(oldest, newest / 2);
}

} // namespace
