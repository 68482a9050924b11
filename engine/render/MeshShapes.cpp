/*
 * Builds meshes vertex by vertex from a few shared pieces: addFace for flat rectangles, joinGrid
 * for anything laid out in rows, addCap for discs. A builder tidies or checks its arguments,
 * appends vertices with their normals and uvs, joins them by index, and calls Changed once the
 * mesh is complete. Corners are handed over without regard to winding, since
 * AddTriangleFacingNormals goes by the vertex normals, so those have to be right before a triangle
 * is added.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

namespace engine::shapes {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

std::shared_ptr<Mesh> named(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    return mesh;
}

// A rectangle facing `normal`, spanned by `right` and `up` (as seen from the front), as two triangles.
void addFace(Mesh& m, const glm::vec3& centre, const glm::vec3& normal, const glm::vec3& right,
             const glm::vec3& up) {
    auto bl = m.AddVertex(centre - right - up, normal, {0, 0});
    auto br = m.AddVertex(centre + right - up, normal, {1, 0});
    auto tr = m.AddVertex(centre + right + up, normal, {1, 1});
    auto tl = m.AddVertex(centre - right + up, normal, {0, 1});
    m.AddTriangleFacingNormals(bl, tl, tr);
    m.AddTriangleFacingNormals(bl, tr, br);
}

// Rows of vertices (rows × columns, row major) joined into quads.
void joinGrid(Mesh& m, std::uint32_t first, int rows, int columns) {
    // Both loops stop one short because a quad needs a row and a column after it. With first 0 and
    // 3 columns, r = 1 and c = 0 give a = 3, b = 4, d = 6, e = 7.
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            std::uint32_t a = first + std::uint32_t(r * columns + c);
            std::uint32_t b = a + 1, d = a + std::uint32_t(columns), e = d + 1;
            m.AddTriangleFacingNormals(a, d, e);
            m.AddTriangleFacingNormals(a, e, b);
        }
}

// The cap gets vertices of its own instead of sharing the side's rim, because its normals point
// along Y while the side's point outwards. Any y not above zero faces down.
void addCap(Mesh& m, float radius, float y, int segments) {
    glm::vec3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
    auto centre = m.AddVertex({0, y, 0}, normal, {0.5f, 0.5f});
    // The first ring point is added again at the end, so the last triangle can use the next index
    // without wrapping round.
    for (int i = 0; i <= segments; ++i) {
        float a = kTwoPi * float(i) / float(segments);
        glm::vec2 ring{std::sin(a), std::cos(a)};
        // Moves the unit circle from -1..1 into 0..1, so the texture's inscribed circle covers the
        // cap whatever the radius.
        m.AddVertex({ring.x * radius, y, ring.y * radius}, normal, ring * 0.5f + 0.5f);
    }
    for (int i = 0; i < segments; ++i)
        m.AddTriangleFacingNormals(centre, centre + 1 + std::uint32_t(i), centre + 2 + std::uint32_t(i));
}

// Compares with the last point kept, not the last one read, so a run of tiny steps still yields a
// point once it adds up to more than 0.0001. Only neighbours are compared: a path that returns to
// its start keeps both ends.
std::vector<glm::vec3> withoutRepeats(const std::vector<glm::vec3>& path) {
    std::vector<glm::vec3> out;
    for (const auto& p : path)
        if (out.empty() || glm::distance(out.back(), p) > 1e-4f) out.push_back(p);
    return out;
}

} // namespace

std::shared_ptr<Mesh> Box(const glm::vec3& size) {
    auto mesh = named("Box");
    // A negative size would otherwise put faces on the wrong side of the box for their normals.
    glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 axes[6][2] = {{{1, 0, 0}, {0, 1, 0}},   {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
                                  {{0, -1, 0}, {0, 0, -1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
    for (const auto& [normal, up] : axes) {
        glm::vec3 right = glm::cross(normal, up);
        // Multiplying by half picks out the extent along each axis. For size (2, 4, 6) the +X face
        // has its centre at (1, 0, 0), right (0, 0, 3) and up (0, 2, 0).
        addFace(*mesh, normal * half, normal, right * half, up * half);
    }
    mesh->Changed();
    return mesh;
}

std::shared_ptr<Mesh> Plane(float width, float depth, int segmentsX, int segmentsZ) {
    auto mesh = named("Plane");
    // One more vertex than segments each way; at least one segment keeps the uv divisions below
    // from dividing by zero.
    int columns = std::max(1, segmentsX) + 1, rows = std::max(1, segmentsZ) + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            glm::vec2 uv{float(c) / float(columns - 1), float(r) / float(rows - 1)};
            mesh->AddVertex({(uv.x - 0.5f) * width, 0, (uv.y - 0.5f) * depth}, {0, 1, 0}, uv);
        }
    joinGrid(*mesh, 0, rows, columns);
    mesh->Changed();
    return mesh;
}

std::shared_ptr<Mesh> Quad(float width, float height) {
    auto mesh = named("Quad");
    addFace(*mesh, {0, 0, 0}, {0, 0, -1}, {width * 0.5f, 0, 0}, {0, height * 0.5f, 0});
    mesh->Changed();
    return mesh;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    auto mesh = named("Cylinder");
    // Fewer than three sides would enclose no volume.
    segments = std::max(3, segments);
    float half = height * 0.5f;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i <= segments; ++i) {
            // The last column lies on the first but carries u = 1 instead of 0; sharing one would
            // squeeze the whole texture backwards into the final quad.
            float a = kTwoPi * float(i) / float(segments);
            glm::vec3 out{std::sin(a), 0, std::cos(a)};
            mesh->AddVertex(out * radius + glm::vec3(0, row ? half : -half, 0), out,
                            {float(i) / float(segments), float(row)});
        }
    // The side's vertices went in first, so its grid starts at index 0; the caps append after it.
    joinGrid(*mesh, 0, 2, segments + 1);
    addCap(*mesh, radius, half, segments);
    addCap(*mesh, radius, -half, segments);
    mesh->Changed();
    return mesh;
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    auto mesh = named("Sphere");
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    for (int r = 0; r <= rings; ++r) {
        // Runs from the bottom pole to the top one: with 16 rings, r = 0 is y = -radius, r = 8 the
        // equator and r = 16 y = +radius. Each pole is a full row of coinciding vertices, which
        // keeps the grid regular and gives each its own u.
        float polar = std::numbers::pi_v<float> * float(r) / float(rings);
        for (int i = 0; i <= segments; ++i) {
            float a = kTwoPi * float(i) / float(segments);
            glm::vec3 n{std::sin(polar) * std::sin(a), -std::cos(polar), std::sin(polar) * std::cos(a)};
            mesh->AddVertex(n * radius, n, {float(i) / float(segments), float(r) / float(rings)});
        }
    }
    joinGrid(*mesh, 0, rings + 1, segments + 1);
    mesh->Changed();
    return mesh;
}

std::shared_ptr<Mesh> Ribbon(const std::vector<glm::vec3>& path, float width, const glm::vec3& up,
                             float metresPerV) {
    auto points = withoutRepeats(path);
    if (points.size() < 2)
        throw std::invalid_argument("a ribbon needs a path of two or more distinct points");
    if (metresPerV <= 0) metresPerV = 1;
    auto mesh = named("Ribbon");
    // Used until a stretch gives a direction of its own, as when the path starts out along `up`.
    glm::vec3 side{1, 0, 0};
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its previous to its next neighbour, which shares a
        // bend between both stretches; the ends use their single stretch. A repeated point at an
        // end would make this zero, which cannot be normalised.
        glm::vec3 ahead = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        glm::vec3 across = glm::cross(up, glm::normalize(ahead));
        // A stretch running straight along `up` has no side of its own: keep the last one.
        if (glm::length(across) > 1e-5f) side = glm::normalize(across);
        // Square to both the path and the side, so it tilts with a slope instead of copying `up`.
        // Heading +Z with `up` +Y gives side +X and normal +Y.
        glm::vec3 normal = glm::normalize(glm::cross(glm::normalize(ahead), side));
        // Measured along the centre line, so texture density does not depend on how the points are
        // spaced: 6 m at 4 metres per v gives v = 1.5.
        if (i > 0) travelled += glm::distance(points[i - 1], points[i]);
        float v = travelled / metresPerV;
        mesh->AddVertex(points[i] - side * (width * 0.5f), normal, {0, v});
        mesh->AddVertex(points[i] + side * (width * 0.5f), normal, {1, v});
    }
    joinGrid(*mesh, 0, int(points.size()), 2);
    mesh->Changed();
    return mesh;
}

std::shared_ptr<Mesh> Heightfield(int columns, int rows, std::span<const float> heights, glm::vec2 cellSize) {
    if (columns < 2 || rows < 2) throw std::invalid_argument("a height field needs at least 2 x 2 heights");
    // The sizes are widened before multiplying so that the product cannot overflow int; the check
    // above has already ruled out negative ones.
    if (heights.size() != std::size_t(columns) * std::size_t(rows))
        throw std::invalid_argument("a height field of " + std::to_string(columns) + " x " + std::to_string(rows) +
                                    " needs as many heights, not " + std::to_string(heights.size()));
    // Written as a negated test so that NaN is refused too.
    if (!(cellSize.x > 0 && cellSize.y > 0)) throw std::invalid_argument("a height field's cells need a size");
    if (!std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); }))
        throw std::invalid_argument("a height field's heights must be finite");
    auto mesh = named("Heightfield");
    // Clamps to the grid, so an edge cell's missing neighbour reads as the cell itself.
    auto at = [&](int c, int r) {
        return heights[std::size_t(std::clamp(r, 0, rows - 1)) * std::size_t(columns) +
                       std::size_t(std::clamp(c, 0, columns - 1))];
    };
    mesh->positions.reserve(heights.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The slope from the neighbours on either side (one-sided at the edges).
            float dx = (at(c + 1, r) - at(c - 1, r)) / (cellSize.x * float(std::min(c + 1, columns - 1) -
                                                                            std::max(c - 1, 0)));
            // The divisor counts the cells really spanned, two inside and one at an edge, to match
            // the clamped reads.
            float dz = (at(c, r + 1) - at(c, r - 1)) / (cellSize.y * float(std::min(r + 1, rows - 1) -
                                                                            std::max(r - 1, 0)));
            mesh->AddVertex({float(c) * cellSize.x, at(c, r), float(r) * cellSize.y},
                            glm::normalize(glm::vec3(-dx, 1, -dz)),
                            {float(c) / float(columns - 1), float(r) / float(rows - 1)});
        }
    joinGrid(*mesh, 0, rows, columns);
    mesh->Changed();
    return mesh;
}

} // namespace engine::shapes
