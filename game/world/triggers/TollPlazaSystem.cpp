/*
 * Handles one toll stop from arrival to payment. Entering the trigger schedules the panel and
 * registers this plaza with the driving controller, which needs that reference to report payment
 * back. The controller is looked up once at start; without it the signal and alert still work, but
 * no panel opens. Payment is final for this component, as paid_ is never reset.
 */
#include "game/world/triggers/TollPlazaSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/drive/PlayController.h"
#include "game/services/AudioController.h"
#include "game/state/GameController.h"
#include "game/world/triggers/PlayerTrigger.h"

namespace game {

namespace {
constexpr engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
}

void TollPlazaSystem::signal(engine::Color colour) {
    if (TollplazaSignalLight) TollplazaSignalLight->SetMainColor(colour);
}

void TollPlazaSystem::OnStart() {
    if (auto* pc = engine().FindComponent<PlayController>()) playController = *pc;
    signal(kRed);
}

void TollPlazaSystem::OnTriggerEnter(engine::Collider& other) {
    if (other.object().Tag() != PlayerTrigger::kTag) return;
    AudioController::Instance().PlaySFX("Alert");
    signal(kRed);
    CallLater("TollGateTaxPopupF", kPopupDelay, [this] { TollGateTaxPopupF(); });
    // Each entry overwrites the controller's reference, so it points at the plaza entered last.
    if (PlayController* pc = playController.get()) pc->tollPlazaSystem = *this;
}

void TollPlazaSystem::TollGateTaxPopupF() {
    PlayController* pc = playController.get();
    engine::Object* panel = pc ? pc->TollGatePopUp.get() : nullptr;
    // A panel can only come from a live controller, so passing this check also makes pc valid for
    // the clip choice below.
    if (!panel) return;
    panel->SetActive(true);
    if (auto* voice = panel->GetComponent<engine::AudioSource>()) {
        voice->SetClip(GameController::PlayerGender == "Male" ? pc->PayToll_Male : pc->PayToll_Female);
        voice->Play();
    }
}

void TollPlazaSystem::OnTollGateTaxPaid() {
    // The barrier lifts once; a second report must not turn it on over the top.
    if (paid_) return;
    // Set before the lift begins, so later reports return early.
    paid_ = true;
    if (engine::Object* barrier = Barrier.get())
        engine::TweenRotateAbout(*barrier, {1, 0, 0}, kBarrierLift, kBarrierSeconds);
    signal(kGreen);
    // With its collider off the plaza gets no new enter, so it neither turns its signal red again
    // nor asks for the toll twice.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    for (engine::Object* shown : {CashIcon.get(), Highlighter.get()})
        if (shown) engine().Destroy(*shown);
}

} // namespace game
