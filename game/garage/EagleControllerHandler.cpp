#include "game/garage/EagleControllerHandler.h"

namespace game {

void EagleControllerHandler::OnStart() {
    if (auto* animator = GetComponent<engine::Animator>()) EagleAnimator = *animator;
    StartRoutine("FlightCo", FlightCo());
}

// Hiding the model ended its loop; after the first start, showing it again picks the loop up.
void EagleControllerHandler::OnEnable() {
    if (HasStarted()) StartRoutine("FlightCo", FlightCo());
}

void EagleControllerHandler::setOnly(const char* parameter) {
    if (!EagleAnimator) return;
    for (const Step& s : kFlight)
        EagleAnimator->SetBool(s.parameter, std::string_view(s.parameter) == parameter);
}

engine::Routine EagleControllerHandler::FlightCo() {
    for (;;) {
        const Step& s = kFlight.at(step_);
        setOnly(s.parameter);
        co_await engine::WaitRealtime{s.seconds};
        step_ = (step_ + 1) % kFlight.size();
    }
}

} // namespace game
