#pragma once
// "DriveCheck": the first truck on flat ground with the driving screen and its controller, for trying
// the controls and for their tests.
namespace engine {
class Engine;
}

namespace scenes {

void RegisterDriveCheck(engine::Engine& engine);
void BuildDriveCheck(engine::Engine& engine);

} // namespace scenes
