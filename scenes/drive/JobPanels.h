#pragma once
// The driving screen's panels of the job's events: the seat belt and fuel icons, the refuel panel and
// its notice, the check-point notice, the toll panel and its notice, the cut-distance button and
// panels, the clear-road button, the parking image and the complete panel, wired to a PlayController.
namespace engine {
class Object;
}
namespace game {
class PlayController;
}

namespace scenes {

// Adds the panels to the driving screen's canvas (made by BuildDrivingPanel).
void BuildJobPanels(engine::Object& canvas, game::PlayController& controller);

} // namespace scenes
