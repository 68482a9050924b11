#pragma once
// A warning lamp (road works, railway crossings, police posts): its material flashes white and
// `OffColor` a second each, in game time, from its first frame on.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class BlinkRoundLight : public engine::Component {
public:
    static constexpr double kPhaseSeconds = 1;

    std::shared_ptr<engine::Material> blinkma;
    engine::Color OffColor{0.2f, 0.2f, 0.2f, 1};

    void OnStart() override;

private:
    engine::Routine BlinkCo();
    void paint(engine::Color colour);
};

} // namespace game
