#pragma once
// Builders for the simple meshes scenes are made of: boxes, ground planes, quads, cylinders, spheres,
// and ribbons along a path (roads, skid marks). Every mesh is centred on its local origin, except the
// ribbon, which lies on its path. Sizes are in metres.
#include <memory>
#include <vector>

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

} // namespace engine::shapes
