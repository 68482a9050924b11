/*
 * Makes the truck the player's vehicle at its first frame, dresses it from the player's record,
 * and from then on turns trigger contacts into calls on the PlayController. OnStart reads
 * CurrentTruck before fitItems, which needs it to look up each slot. The check point volumes share
 * IsEntered and IsStopped: the enter volume arms the check, standing in the middle volume passes
 * it, and the exit volume decides whether it was missed and clears both flags.
 */
#include "game/drive/TruckPlayer.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/drive/JobWorldLinks.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/services/AnalyticsManager.h"
#include "game/state/GameController.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;

void TruckPlayer::mark(const std::string& step) {
    // Each step is written under the same key, so its value tells how far the start got.
    AnalyticsManager::Instance().SetCustomKey("TruckPlayer", step);
}

void TruckPlayer::SetPlayControlleRef() {
    if (PlayController* pc = engine().FindComponent<PlayController>()) playController = *pc;
}

void TruckPlayer::OnStart() {
    auto* vehicle = GetComponent<kits::vehicle::VehicleController>();
    if (vehicle) {
        // A scene that set its truck up itself (the test track, the tutorial) keeps its engine state.
        if (!vehicle->isPlayerVehicle) kits::vehicle::RegisterPlayerVehicle(*vehicle, true, false);
        mark("Vehicle_Registered");
        // Asked for after the registration above, so that a truck registered just now can be the
        // one found.
        if (auto* active = kits::vehicle::ActivePlayerVehicle(engine())) active->semiAutomaticGear = true;
        mark("Vehicle_SemiAutomatic");
    }
    if (playController) {
        FollowTruck(playController->playerTrigger, object());
    } else {
        // Without the spawner's hand the truck looks for the controller; the follower stays where it is.
        SetPlayControlleRef();
        mark("PlayController_Missing");
    }
    GameController* game = GameController::Live();
    // Without a live controller the number falls back to 0; truck 3 is marked as
    // "CurrentTruck_03".
    CurrentTruck = game ? game->GetTruckData("CurrentTruck") : 0;
    mark(fmt::format("CurrentTruck_{:02}", CurrentTruck));
    // fitItems and numberPlate dereference the live controller unchecked, so this return has to
    // stay ahead of them.
    if (!game) return;
    fitItems();
    numberPlate();
    eagle();
}

void TruckPlayer::fitItems() {
    const GameController& game = *GameController::Live();
    const std::pair<const char*, std::vector<ObjectRef>*> slots[] = {
        {"TruckBullBar", &BullBars},    {"TruckCountryFlag", &CountryFlag},
        {"TruckExhaust", &Exhaust},     {"TruckTopBar", &Topbar},
        {"TruckHorn", &Horn},           {"TruckAntena", &Antena},
        {"TruckSmallFlag", &SmallFlag}, {"TruckPaint", &Paint}};
    for (const auto& [slot, items] : slots) {
        // A record whose trucks are not set up yet (no garage visit) has nothing fitted; a broken slot
        // fits nothing there while the other slots, the plate and the eagle still follow.
        auto fittedList = game.GetThisTruckSpecificUpgradeCurrentlyActiveStatus(slot);
        // The slot and list pointers are copied by init-captures, because a structured binding
        // cannot be captured by name before C++20.
        engine::SafeCall(this, std::string("OnStart ") + slot, [&, slot = slot, items = items] {
            if (!fittedList || fittedList->empty()) {
                mark(std::string(slot) + "_Pass");
                return;
            }
            // The member is overwritten for each slot, so it ends up holding the last one looked
            // up. The range test must precede at(): a list of three items accepts 0 to 2.
            UpgradeNumber = game.GetTruckUpgradeCurrentlyActive(CurrentTruck, slot);
            // An index outside the list is a data slip and fits nothing; −1 means nothing is fitted.
            if (UpgradeNumber != -1 && game.GetTruckUpgradeUnLockedOrNot(UpgradeNumber, slot) &&
                UpgradeNumber >= 0 && static_cast<std::size_t>(UpgradeNumber) < items->size())
                Show(items->at(static_cast<std::size_t>(UpgradeNumber)), true);
            mark(std::string(slot) + "_Pass");
        });
    }
}

void TruckPlayer::numberPlate() {
    const GameController& game = *GameController::Live();
    bool fitted = game.GetUnlockNumberPlate();
    Show(NumberPlate, fitted);
    if (fitted && NumberPlate)
        if (auto* label = NumberPlate->GetComponentInChildren<engine::Text>(true))
            label->text = game.GetNumberPlate().value_or("");
    mark("NumberPlate_Pass");
}

void TruckPlayer::eagle() {
    engine::Object* bird = MyEagle.get();
    if (!bird) return;
    // Any value but an exact "On" destroys the model instead of hiding it, so changing the
    // preference later in the scene does not bring this one back.
    if (engine::prefs::PrefStore::Shared().GetString("EagleOnOff") == "On")
        bird->SetActive(true);
    else
        engine().Destroy(*bird);
}

void TruckPlayer::SetFixedCameraPos(std::int32_t number) {
    // Views 3 to 6 each have a spot; another number, or a spot left empty, keeps the mount where
    // it is.
    const ObjectRef* spot = number == 3   ? &FrontCameraPosition
                            : number == 4 ? &RightSideCameraPoition
                            : number == 5 ? &LeftSideCameraPosition
                            : number == 6 ? &TopCameraPosition
                                          : nullptr;
    if (!spot || !*spot || !WheelCameraMount) return;
    // The local position is copied unconverted, so mount and spot coincide only when they share a
    // parent space.
    WheelCameraMount->SetLocalPosition((*spot)->LocalPosition());
}

void TruckPlayer::OnTriggerEnter(engine::Collider& other) {
    engine::Object& volume = other.object();
    const std::string& tag = volume.Tag();
    PlayController* pc = playController.get();
    if (tag == "FinishPoint") {
        // Switched off before the job is completed, so that the same volume does not report a
        // second arrival.
        volume.SetActive(false);
        if (pc) pc->StartRoutine("OnJobCompleteCo", pc->OnJobCompleteCo());
        // A kinematic body ignores forces, which keeps the truck from being pushed on while the
        // completion routine runs.
        if (auto* body = GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
    } else if (tag == "RefillPetrol") {
        volume.SetActive(false);
        if (!pc) return;
        if (GameController* game = GameController::Live())
            setText(pc->TotalCashText_Fuel, std::to_string(game->GetTotalCash()));
        Show(pc->FuelPopUpCloseBtn, true);
        Show(pc->FuelPopUp, true);
    } else if (tag == "CheckPointEnter") {
        volume.SetActive(false);
        IsEntered = true;
        if (pc) pc->CheckPointEntered();
    } else if (tag == "CheckPointExit") {
        // Entering and leaving without a stop is a miss. After a pass, or without an entry, only
        // the flags are cleared, ready for the next check point.
        if (IsEntered && !IsStopped) {
            volume.SetActive(false);
            if (pc) pc->CheckPointMissed();
        }
        IsStopped = false;
        IsEntered = false;
    }
}

void TruckPlayer::OnTriggerStay(engine::Collider& other) {
    engine::Object& volume = other.object();
    if (volume.Tag() != "CheckPoint" || !IsEntered) return;
    auto* vehicle = kits::vehicle::ActivePlayerVehicle(engine());
    // The test repeats while the truck stays in the volume, so it may roll in fast and pass later:
    // 5 km/h passes, 5.1 does not yet.
    if (!vehicle || vehicle->Speed() > kCheckPointStopKmh) return;
    // Switching the volume off ends the repeated contact, so one stop is reported once; IsStopped
    // then keeps the exit volume from counting a miss.
    volume.SetActive(false);
    IsStopped = true;
    if (PlayController* pc = playController.get()) pc->CheckPointPassed();
    vehicle->SetSpeedValue(0);
}

} // namespace game
