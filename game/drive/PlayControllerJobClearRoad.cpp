// Clearing the road at an intersection: the traffic-toggle volume is lifted away for two seconds, so
// every traffic car around the truck is left behind and removed.
#include "engine/core/Engine.h"
#include "game/drive/JobWorldLinks.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"

namespace game {

using namespace drive;

engine::Routine PlayController::ClearRoadCo() {
    Show(ClearRoadBtn, false);
    TrafficToggleAway(engine(), true, kClearRoadLift);
    co_await engine::WaitSeconds{kClearRoadSeconds};
    TrafficToggleAway(engine(), false, kClearRoadLift);
}

} // namespace game
