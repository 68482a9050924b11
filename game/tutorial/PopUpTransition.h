#pragma once
// A notice that slides in from the top each time it is shown, stays for a while and slides out again.
#include "engine/core/Component.h"

namespace game {

class PopUpTransition : public engine::Component {
public:
    static constexpr double kSlideSeconds = 0.2;
    float PopUpTime = 2;

    void OnEnable() override;
    engine::Routine PopUpCo();
};

} // namespace game
