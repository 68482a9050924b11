#pragma once
// Puts its object on the layer that only the interface's 3D camera draws.
#include "engine/core/Component.h"

namespace game {

class SetLayer : public engine::Component {
public:
    static constexpr int kLayer = 12;
    void OnStart() override { object().SetLayer(kLayer); }
};

} // namespace game
