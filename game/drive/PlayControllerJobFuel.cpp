// Fuel: the low-fuel warning, the empty tank and its panel, refuelling for gold and free gold for
// an advert, and the result notice they share.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/services/AdsManager.h"
#include "game/state/GameController.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;

namespace {
// Fuel warnings, refuelling and advert gold meet here, sharing the fuel icon, its alarm and one
// result notice. The balance is read through the live GameController and counts as 0 when there is
// none. A successful refill takes the gold first, then fills and stores the tank, and finally
// silences the warning; a refusal changes only the notice. Blinks and notices run on real time.
std::int32_t gold() {
    GameController* game = GameController::Live();
    return game ? game->GetTotalCash() : 0;
}
} // namespace

// The alarm sits on the fuel icon's own object, so callers must expect null when the icon or its
// audio source is absent.
engine::AudioSource* PlayController::FuelAlarm() const {
    return FuelImage ? FuelImage->GetComponent<engine::AudioSource>() : nullptr;
}

// Each truck has its own stored level: truck 3 writes "Truck3CurrentFuel". Without a live
// GameController the number falls back to truckshowing.
void PlayController::storeFuel(float level) const {
    GameController* game = GameController::Live();
    std::int32_t truck = game ? game->GetTruckData("CurrentTruck") : truckshowing;
    engine::prefs::PrefStore::Shared().SetFloat("Truck" + std::to_string(truck) + "CurrentFuel", level);
}

void PlayController::StartFuelWarning() {
    StartRoutine("FuelWarningCo", FuelWarningCo());
}

engine::Routine PlayController::FuelWarningCo() {
    if (engine::AudioSource* alarm = FuelAlarm()) alarm->Play();
    // This loop has no exit of its own; OnEmptyTank and refillFuelTank end it by stopping the
    // routine by name.
    for (;;) {
        Tint(FuelImage, kWarnRed);
        co_await engine::WaitRealtime{kBlinkSeconds};
        Tint(FuelImage, kPlainWhite);
        co_await engine::WaitRealtime{kBlinkSeconds};
    }
}

// The running engine found the tank empty and has stopped: the refuel panel, without its close button.
void PlayController::OnEmptyTank() {
    // The blinking stops before the icon is tinted, so no later blink can turn it red again.
    StopRoutine("FuelWarningCo");
    if (engine::AudioSource* alarm = FuelAlarm()) alarm->Stop();
    Tint(FuelImage, kPlainWhite);
    setText(TotalCashText_Fuel, std::to_string(gold()));
    Show(FuelPopUpCloseBtn, false);
    Show(FuelPopUp, true);
}

engine::Routine PlayController::FuelPopUpCo() {
    UpdateCash();
    if (engine::AudioSource* alarm = FuelAlarm()) alarm->Play();
    Show(FuelPopUp, true);
    for (int blink = 0; blink < 2; ++blink) {
        Tint(FuelImage, kWarnRed);
        co_await engine::WaitRealtime{kBlinkSeconds};
        Tint(FuelImage, kPlainWhite);
        co_await engine::WaitRealtime{kBlinkSeconds};
    }
    // After two full blinks the icon is left red as a reminder, and a successful refill turns it
    // white again.
    Tint(FuelImage, kWarnRed);
    if (engine::AudioSource* alarm = FuelAlarm()) alarm->Stop();
}

void PlayController::refillFuelTank() {
    Click();
    GameController* game = GameController::Live();
    // A balance equal to the price is enough, since only a smaller one is refused.
    if (!game || game->GetTotalCash() < ReFillFuelTankAmount) {
        Sfx("Error");
        setText(FuelRefilledOrNOtText, "NOT ENOUGH GOLD.\nPURCHASE GOLD OR WATCH VIDEO AD's");
    } else {
        // Widened to 64 bits before the sign is flipped, so the negation happens in the wide type.
        game->ChangeTotalCash(-static_cast<std::int64_t>(ReFillFuelTankAmount));
        UpdateCash();
        if (kits::vehicle::VehicleController* v = vehicle()) {
            // A drive opened without a hand-off keeps the truck's own tank size.
            float full = GameController::ThisTruckTotalFuel > 0 ? GameController::ThisTruckTotalFuel
                                                                : v->fuelTank.capacity;
            // The same value goes to the running truck and to the store, which keeps the two
            // levels equal after a refill.
            v->fuelTank.level = full;
            storeFuel(full);
        }
        setText(FuelRefilledOrNOtText, "FUEL TANK REFILLED");
        Sfx("Achievement");
        Show(FuelPopUp, false);
        Tint(FuelImage, kPlainWhite);
        if (engine::AudioSource* alarm = FuelAlarm()) alarm->Stop();
        IsFuelPopUpCoCalled = false;
        StopRoutine("FuelWarningCo");
    }
    showFuelResult();
}

// A second result restarts the notice's two seconds rather than letting the first one close it early.
void PlayController::showFuelResult() {
    StopRoutine("FuelRefilledOrNotCo");
    StartRoutine("FuelRefilledOrNotCo", FuelRefilledOrNotCo());
}

engine::Routine PlayController::FuelRefilledOrNotCo() {
    Show(FuelRefilledOrNot, true);
    co_await engine::WaitRealtime{kNoticeSeconds};
    Show(FuelRefilledOrNot, false);
}

void PlayController::askForRewardedAd(const char* purpose) {
    AdsManager& ads = AdsManager::Instance();
    // The purpose is recorded before the video is requested, so it is already in place when the
    // advert starts.
    ads.RewardedAdFor = purpose;
    ads.ShowRewardedVideoAd(true);
}

void PlayController::watchVideoAd() {
    Click();
    askForRewardedAd("PlayFreeCash");
}

// Only a rewarded view changes the balance. Both outcomes clear the pending purpose and go through
// showFuelResult, so the newest message gets its full display time.
void PlayController::FreeGoldRewardedOrNot(bool isrewarded) {
    if (isrewarded) {
        Sfx("Achievement");
        GameController::Instance().ChangeTotalCash(kFreeGold);
        UpdateCash();
        setText(FuelRefilledOrNOtText, "25 GOLD BRICKS ADDED");
    } else {
        Sfx("Error");
        setText(FuelRefilledOrNOtText, "AD SKIPPED OR NOT AVAILABLE");
    }
    AdsManager::Instance().RewardedAdFor = "";
    showFuelResult();
}

} // namespace game
