#pragma once
// Holders of the driving scene that its controller keeps from the start (PlayController::FinalPoints
// and PlayController::CutDistanceTruckPositions), built from the world layout.
namespace engine {
class Engine;
class Object;
} // namespace engine
namespace game {
struct WorldLayout;
}

namespace scenes::world {

inline constexpr float kCutDistanceInside = 200; // a distance-cut place lies this far inside its gate

// "FinalPoints": one child per delivery point, named after it and off until the job's trailer is
// coupled; each holds its "FinishPoint" volume and the marks showing where to park.
engine::Object& AddFinalPoints(engine::Engine& engine, const game::WorldLayout& layout);
// "CutDistanceTruckPositions": "<country>Pos" for every country, on the way in from its first road, a
// little inside the gate and facing the middle, where a cut distance puts the truck.
engine::Object& AddCutDistanceTruckPositions(engine::Engine& engine, const game::WorldLayout& layout);

} // namespace scenes::world
