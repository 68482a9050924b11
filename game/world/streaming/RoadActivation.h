#pragma once
// On the road system's root ("GamePlay/Road"): switches on the roads of a job's route — the two
// countries' own networks and both pieces of every link driven — and leaves every other road as it
// was authored (off). Each road is switched on together with its first child.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class RoadActivation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Roads;

    // Two country strings; a pair that is equal or not both countries switches on nothing.
    void ActivateRoads(std::string FromCountry, std::string ToCountry);
    // Switches on every road in `Roads` whose name is in the list.
    void TRoads(std::vector<std::string> road_names);
};

} // namespace game
