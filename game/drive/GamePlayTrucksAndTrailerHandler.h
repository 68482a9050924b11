#pragma once
// Puts the player's current truck and the job's trailer on the job's starting slot, and points the
// chase camera, the sky, the minimap and the traffic toggle at the truck.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayController;

class GamePlayTrucksAndTrailerHandler : public engine::Component {
public:
    // One child per country, named after it, each with one child per starting slot. Left empty, the
    // start country's own scenery brings the slots ("<Country>/TruckAndTrailerPositions/<slot>").
    engine::Ref<engine::Object> TruckAndTrailerPositions;
    engine::Ref<engine::Object> Truck;
    std::int32_t CurrentTruck = 0; // 1-based

    void SetUpTruck(std::string TruckLocation, PlayController& _playController);
    void SetUpTrailer(engine::Object& _Trailer, std::string TrailerLocation);

private:
    engine::Object* slot(const std::string& location) const;

    engine::Ref<PlayController> playController_;
};

} // namespace game
