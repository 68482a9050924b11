#pragma once
// Shows `TargetObj` two seconds (game time) after this component is enabled, and hides it at once
// when disabled, dropping a pending show.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AutoOnAfterTime : public engine::Component {
public:
    static constexpr double kDelay = 2;

    engine::Ref<engine::Object> TargetObj;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
