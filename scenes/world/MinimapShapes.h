#pragma once
// The minimap's drawing kit: flat shapes on the map plane, far below every country's ground and on a
// layer only the map cameras draw, in flat colours that ignore the time of day. A shape's height over
// the plane orders it: routes over roads, arrows and icons over routes.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace scenes::minimap {

inline constexpr int kMiniMapLayer = 20;
inline constexpr float kMapPlane = -1000;

namespace height {
inline constexpr float kCountry = 0, kCity = 1, kBaseRoad = 2, kRoute = 4, kCloseUp = 5, kCityRoad = 5,
                       kInterchange = 6, kArrow = 7, kIcon = 8, kPlayer = 10;
}

namespace colour {
inline constexpr engine::Color kBackground{0.06f, 0.08f, 0.11f, 1};
inline constexpr engine::Color kBaseRoad{0.42f, 0.45f, 0.5f, 1};
inline constexpr engine::Color kCity{0.2f, 0.23f, 0.28f, 1};
inline constexpr engine::Color kRoute{0.95f, 0.62f, 0.12f, 1};
inline constexpr engine::Color kCloseUp{1, 0.82f, 0.3f, 1};
inline constexpr engine::Color kArrow{1, 1, 1, 1};
inline constexpr engine::Color kIcon{0.2f, 0.85f, 0.9f, 1};
inline constexpr engine::Color kStartRoad{0.3f, 0.9f, 0.45f, 1};
inline constexpr engine::Color kFinishRoad{0.95f, 0.3f, 0.3f, 1};
inline constexpr engine::Color kPlayer{0.25f, 0.55f, 1, 1};
} // namespace colour

// A map position: world x and z.
using MapPoint = glm::vec2;

// Collects flat shapes, each in one colour, into one mesh facing up.
class MapMesh {
public:
    // Shapes lie `plane` high in the mesh: on the map plane itself, or at 0 for a mesh its object
    // places (and scales).
    explicit MapMesh(std::string name, float plane = kMapPlane);

    MapMesh& Disc(MapPoint centre, float radius, float height, engine::Color colour);
    MapMesh& Ring(MapPoint centre, float inner, float outer, float height, engine::Color colour);
    MapMesh& Rect(MapPoint centre, glm::vec2 size, float height, engine::Color colour);
    // A triangle pointing along `direction` with its tip at `tip`.
    MapMesh& Arrow(MapPoint tip, glm::vec2 direction, float length, float width, float height,
                   engine::Color colour);
    // A band `width` wide along `path` (two or more points).
    MapMesh& Line(const std::vector<MapPoint>& path, float width, float height, engine::Color colour);

    bool Empty() const { return mesh_->positions.empty(); }
    std::shared_ptr<engine::Mesh> Build();

private:
    std::uint32_t vertex(MapPoint at, float height, engine::Color colour);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::shared_ptr<engine::Mesh> mesh_;
    float plane_;
};

// A drawn map object at the world's origin on the minimap layer (its mesh is in world space).
engine::Object& MapObject(engine::Object& parent, std::string name, std::shared_ptr<engine::Mesh> mesh,
                          bool active = true);
// An empty holder on the minimap layer at the world's origin.
engine::Object& MapHolder(engine::Object& parent, std::string name, bool active = true);

// Points along a path every `step` metres or so, both ends kept.
std::vector<MapPoint> Thinned(const std::vector<MapPoint>& path, float step);
// A quadratic curve from `a` to `b` bent towards `control`.
std::vector<MapPoint> Curve(MapPoint a, MapPoint control, MapPoint b, int segments = 16);

} // namespace scenes::minimap
