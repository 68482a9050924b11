#pragma once
// Cycles an eagle model's flight through its animator's four states, one boolean at a time:
// "Idle1" 5 s, "Idle" 5 s, "Idle2" 8 s, "Run" 5 s, then round again, in real time. A hidden model's
// loop stops with it; shown again, it carries on from the state it was in.
#include <array>
#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class EagleControllerHandler : public engine::Component {
public:
    struct Step {
        const char* parameter;
        double seconds;
    };
    static constexpr std::array<Step, 4> kFlight = {{{"Idle1", 5}, {"Idle", 5}, {"Idle2", 8}, {"Run", 5}}};

    engine::Ref<engine::Animator> EagleAnimator;

    void OnStart() override;
    void OnEnable() override;

private:
    engine::Routine FlightCo();
    void setOnly(const char* parameter);

    std::size_t step_ = 0;
};

} // namespace game
