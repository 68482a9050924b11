/*
 * Draws flat, vertex-coloured shapes into a mesh and hangs finished meshes on map objects. Each
 * MapMesh shape appends to the same mesh through vertex and triangle and returns the builder, so
 * calls can be chained until Build hands the mesh over. MapObject puts such a mesh, with the one
 * shared material, on an object made by MapHolder. Thinned and Curve prepare paths for Line.
 * Shapes overlap by design, and their height above the plane settles which one lies on top.
 */
#include "scenes/world/MinimapShapes.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::minimap {

namespace {
// Steps of 11.25 degrees, whatever the radius.
constexpr int kRoundSegments = 32;
constexpr glm::vec3 kUp{0, 1, 0};

// The shapes carry their colours per vertex, so every map object shares this one material.
const std::shared_ptr<engine::Material>& mapPaint() {
    static const auto paint = [] {
        auto m = std::make_shared<engine::Material>("MiniMap", "Unlit");
        m->SetMainColor(engine::colors::White);
        return m;
    }();
    return paint;
}

// A quarter turn to the right as seen with y pointing up the map: (0,1) becomes (1,0).
glm::vec2 across(glm::vec2 along) {
    return {along.y, -along.x};
}
} // namespace

MapMesh::MapMesh(std::string name, float plane) : mesh_(std::make_shared<engine::Mesh>()), plane_(plane) {
    mesh_->name = std::move(name);
}

// Adds exactly one colour per vertex, so the two lists stay the same length. The indices rise by
// one per call, and the shapes rely on that when they reach back with v - 1 or left - 2.
std::uint32_t MapMesh::vertex(MapPoint at, float height, engine::Color colour) {
    std::uint32_t i = mesh_->AddVertex({at.x, plane_ + height, at.y}, kUp, {0, 0});
    mesh_->colors.push_back(colour);
    return i;
}

void MapMesh::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_->AddTriangleFacingNormals(a, b, c);
}

MapMesh& MapMesh::Disc(MapPoint centre, float radius, float height, engine::Color colour) {
    std::uint32_t middle = vertex(centre, height, colour);
    // Runs to 32 inclusive: the last rim vertex repeats the place of the first and closes the
    // circle, giving 33 rim vertices for 32 triangles.
    for (int i = 0; i <= kRoundSegments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / kRoundSegments;
        std::uint32_t v = vertex(centre + radius * glm::vec2(std::cos(a), std::sin(a)), height, colour);
        if (i > 0) triangle(middle, v - 1, v);
    }
    return *this;
}

MapMesh& MapMesh::Ring(MapPoint centre, float inner, float outer, float height, engine::Color colour) {
    for (int i = 0; i <= kRoundSegments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / kRoundSegments;
        glm::vec2 d(std::cos(a), std::sin(a));
        std::uint32_t in = vertex(centre + inner * d, height, colour);
        std::uint32_t out = vertex(centre + outer * d, height, colour);
        if (i > 0) {
            // Every step adds an inner and an outer vertex, so going back two gives the previous
            // pair. The two triangles fill the piece between the pairs.
            triangle(in - 2, out - 2, out);
            triangle(in - 2, out, in);
        }
    }
    return *this;
}

MapMesh& MapMesh::Rect(MapPoint centre, glm::vec2 size, float height, engine::Color colour) {
    glm::vec2 h = size * 0.5f;
    std::uint32_t a = vertex(centre + glm::vec2(-h.x, -h.y), height, colour);
    std::uint32_t b = vertex(centre + glm::vec2(h.x, -h.y), height, colour);
    std::uint32_t c = vertex(centre + glm::vec2(h.x, h.y), height, colour);
    std::uint32_t d = vertex(centre + glm::vec2(-h.x, h.y), height, colour);
    triangle(a, b, c);
    triangle(a, c, d);
    return *this;
}

MapMesh& MapMesh::Arrow(MapPoint tip, glm::vec2 direction, float length, float width, float height,
                        engine::Color colour) {
    // The direction may have any length except zero, which would normalize to NaN.
    glm::vec2 along = glm::normalize(direction);
    glm::vec2 side = across(along) * (width * 0.5f);
    // A notch in the tail makes it read as an arrow rather than a triangle.
    MapPoint tail = tip - along * length;
    std::uint32_t t = vertex(tip, height, colour);
    std::uint32_t l = vertex(tail - side, height, colour);
    // An arrow 150 long has its notch 45 in from the tail.
    std::uint32_t n = vertex(tail + along * (length * 0.3f), height, colour);
    std::uint32_t r = vertex(tail + side, height, colour);
    triangle(t, l, n);
    triangle(t, n, r);
    return *this;
}

MapMesh& MapMesh::Line(const std::vector<MapPoint>& path, float width, float height, engine::Color colour) {
    // A single point has no direction, so nothing is drawn for it, not even an end disc.
    if (path.size() < 2) return *this;
    // Kept from one point to the next, so where neighbours coincide the last good direction is
    // used again. The first value serves a path whose points all coincide.
    glm::vec2 side{1, 0};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Measured from the previous point to the next, so a corner gets the direction between its
        // two legs: on (0,0), (10,0), (10,10) the middle point takes (10,10). The two ends have
        // one neighbour each and use that.
        glm::vec2 ahead = path.at(std::min(i + 1, path.size() - 1)) - path.at(i > 0 ? i - 1 : 0);
        if (glm::length(ahead) > 1e-4f) side = glm::normalize(across(ahead));
        std::uint32_t left = vertex(path.at(i) - side * (width * 0.5f), height, colour);
        std::uint32_t right = vertex(path.at(i) + side * (width * 0.5f), height, colour);
        if (i > 0) {
            triangle(left - 2, right - 2, right);
            triangle(left - 2, right, left);
        }
    }
    // Round ends, so joined lines meet without gaps.
    Disc(path.front(), width * 0.5f, height, colour);
    Disc(path.back(), width * 0.5f, height, colour);
    return *this;
}

// Call it after the last shape. The builder keeps the same mesh, so shapes added later would
// change what was already handed out.
std::shared_ptr<engine::Mesh> MapMesh::Build() {
    mesh_->Changed();
    return mesh_;
}

// The pose is reset after the object joins its parent, so a parent that has been moved or turned
// doesn't shift meshes drawn in world coordinates.
engine::Object& MapHolder(engine::Object& parent, std::string name, bool active) {
    engine::Object& o = parent.Owner().CreateObject(std::move(name), &parent, active);
    o.SetLayer(kMiniMapLayer);
    o.SetPosition({0, 0, 0});
    o.SetRotation(glm::quat(1, 0, 0, 0));
    return o;
}

engine::Object& MapObject(engine::Object& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                          bool active) {
    engine::Object& o = MapHolder(parent, std::move(name), active);
    auto& renderer = o.AddComponent<engine::MeshRenderer>(std::move(mesh), mapPaint());
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    return o;
}

// Keeps both ends, and between them each point that lies at least `step` of path after the last
// one kept. With a step of 50, points at 0, 30, 60, 90 and 100 become 0, 60 and 100, so the last
// gap can be shorter than the step.
std::vector<MapPoint> Thinned(const std::vector<MapPoint>& path, float step) {
    std::vector<MapPoint> out;
    if (path.empty()) return out;
    out.push_back(path.front());
    float since = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        since += glm::distance(path.at(i - 1), path.at(i));
        if (since >= step) {
            out.push_back(path.at(i));
            since = 0;
        }
    }
    if (path.size() > 1) out.push_back(path.back());
    return out;
}

// A quadratic Bézier curve: it starts at `a`, ends at `b` and is pulled towards `control`. It
// returns one point more than `segments`, which must be at least 1, since 0 would divide zero by
// zero.
std::vector<MapPoint> Curve(MapPoint a, MapPoint control, MapPoint b, int segments) {
    std::vector<MapPoint> out;
    for (int i = 0; i <= segments; ++i) {
        float t = float(i) / float(segments);
        out.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b);
    }
    return out;
}

} // namespace scenes::minimap
