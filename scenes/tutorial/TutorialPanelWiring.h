#pragma once
// Hands the driving panel, built for the driving screen's controller, over to the tutorial's
// controller: the fields it fills and every button and key that called the driving controller.
namespace engine {
class Object;
}
namespace game {
class PlayController;
class TruckTutorial;
} // namespace game

namespace scenes::tutorial {

void TakeOverPanel(engine::Object& canvas, const game::PlayController& from, game::TruckTutorial& to);

} // namespace scenes::tutorial
