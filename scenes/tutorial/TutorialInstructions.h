#pragma once
// The tutorial's overlay: a dimming layer drawn above the driving panel with one instruction panel
// per control of the driving screen, each lifting the control it explains above the dimming.
namespace engine {
class Object;
}
namespace game {
class TruckTutorialWalkThrough;
}

namespace scenes::tutorial {

// Builds the overlay on the driving canvas (hidden, its panels hidden) and fills the walk-through's
// list of panels; returns the overlay.
engine::Object& BuildInstructions(engine::Object& canvas, game::TruckTutorialWalkThrough& walkThrough);

} // namespace scenes::tutorial
