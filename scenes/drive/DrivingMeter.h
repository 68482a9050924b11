#pragma once
// The meter in the driving panel's top-right corner: engine speed, fuel and clutch gauges, wired to
// the PlayController's fields. The truck's duties move them; the player only reads them.
namespace engine {
class Object;
}

namespace game {
class PlayController;
}

namespace scenes {

void BuildMeter(engine::Object& panel, game::PlayController& controller);

} // namespace scenes
