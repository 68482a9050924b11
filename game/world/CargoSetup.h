#pragma once
// Prepares a freshly loaded trailer for one cargo: of the cargo objects made with the trailer, those
// named after the cargo stay and the others go.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CargoSetup : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> CargoChilds;

    void SetUpCargo(const std::string& cargoname);
};

} // namespace game
