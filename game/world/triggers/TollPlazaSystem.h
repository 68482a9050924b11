#pragma once
// A toll plaza across a link road: when the truck's follower volume drives in, the signal turns red
// and the toll panel opens a second later with the toll voice; once the driving controller reports the
// toll paid, the barrier lifts, the signal turns green and the plaza stops reacting. The signal
// material is shared, so every plaza using it shows the same colour.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace game {

class PlayController;

class TollPlazaSystem : public engine::Component {
public:
    static constexpr double kPopupDelay = 1;
    static constexpr double kBarrierSeconds = 2;
    static constexpr float kBarrierLift = -90; // degrees about the barrier's own X axis

    engine::Ref<engine::Object> CashIcon, Highlighter;
    engine::Ref<engine::Object> Barrier;
    std::shared_ptr<engine::Material> TollplazaSignalLight;
    engine::Ref<PlayController> playController;

    void OnTollGateTaxPaid();
    void TollGateTaxPopupF();

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void signal(engine::Color colour);
    bool paid_ = false;
};

} // namespace game
