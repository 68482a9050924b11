#pragma once
// Builders for the simple meshes scenes are made of: boxes, ground planes, quads, cylinders, spheres,
// ribbons along a path (roads, skid marks) and height fields (terrain). Every mesh is centred on its
// local origin, except the ribbon, which lies on its path, and the height field, which starts at its
// first corner. Sizes are in metres.
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace engine::shapes {

std::shared_ptr<Mesh> Box(const glm::vec3& size = {1, 1, 1});
// Flat on XZ, facing +Y, split into a grid of segments.
std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int segmentsX = 1, int segmentsZ = 1);
// Flat on XY, facing -Z (towards a camera that looks along +Z at it).
std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
// Upright along Y, with caps.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// A flat strip `width` wide following `path`, facing `up`; v runs along the path, one unit every
// `metresPerV` metres, u across it (0 on the left, 1 on the right). Needs two or more points; repeated
// points are skipped.
std::shared_ptr<Mesh> Ribbon(const std::vector<glm::vec3>& path, float width, const glm::vec3& up = {0, 1, 0},
                             float metresPerV = 1);
// A terrain surface over a grid of `columns` × `rows` heights (x fastest), spaced `cellSize` apart
// along +X and +Z from the local origin, laid out as a TerrainCollider reads them so one set of
// heights serves both. uv runs 0..1 over the whole grid (where a splat map is read); normals follow
// the slope. Throws std::invalid_argument when the grid is smaller than 2 × 2, the count does not
// match, a cell size is not positive or a height is not finite.
std::shared_ptr<Mesh> Heightfield(int columns, int rows, std::span<const float> heights, glm::vec2 cellSize);

} // namespace engine::shapes
