#pragma once
// Switches a truck between its outside body and its cab interior, for the view from the driver's seat.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TruckInterior : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Body, Interior;

    void OnStart() override { InteriorOnOff(true, false); }
    void InteriorOnOff(bool body, bool interior);
};

} // namespace game
