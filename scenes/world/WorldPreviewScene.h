#pragma once
// "WorldPreview": the whole world layout at once — every country's ground with its delivery points,
// fuel station, garage and city areas, every link piece's road with its toll plaza and check point —
// seen by a free camera high above the map. For checking the layout by eye, and the base the driving
// scene's road system is built from.
namespace engine {
class Engine;
}
namespace game {
struct WorldLayout;
}

namespace scenes {

inline constexpr float kWorldPreviewCameraHeight = 22000;

void RegisterWorldPreview(engine::Engine& engine);
// Builds the preview of `layout` into the open scene. The road pieces are objects named after the
// pieces under "Road", each with its surface (mesh and collider) as first child; the countries are
// objects named after the countries under "Countries".
void BuildWorldPreview(engine::Engine& engine, const game::WorldLayout& layout);
// The whole "WorldPreview" scene: the preview, narrowed to the job in the hand-off (its roads and its
// traffic) when there is one, the cities' life and the test drive (WorldPreviewTestDrive.h).
void BuildWorldPreviewScene(engine::Engine& engine, const game::WorldLayout& layout);

} // namespace scenes
