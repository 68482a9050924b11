// The garage's frame in the menu controller: the truck on the stand with its properties, the footers
// and the garage's back step. The upgrade slots plug into the footer they open.
#include <fmt/format.h>

#include "game/menu/GamePlayUIController.h"
#include "game/menu/MenuUi.h"
#include "game/state/GameController.h"

namespace game {

using menu::Show;

namespace {

// Bar and label may each be unset and are updated independently. The label prints the same number
// that the bar receives.
void showProperty(const engine::Ref<engine::Slider>& bar, const engine::Ref<engine::Text>& label,
                  const std::vector<float>& values, std::int32_t truck) {
    // Leaves the old reading in place if the list has no value for this truck; the negative test
    // comes before the cast to an unsigned index.
    if (truck < 0 || std::size_t(truck) >= values.size()) return;
    float value = values.at(std::size_t(truck));
    // Set without notifying, so showing a truck's figures does not set off the slider's change
    // handlers as if the player had moved it.
    if (bar) bar->SetValueWithoutNotify(value);
    if (label) label->text = fmt::format("{}", value);
}

} // namespace

void GamePlayUIController::TruckProperties() {
    showProperty(TruckWeightSlider, TruckWeightText, TruckWeight, TruckShowing);
    showProperty(TruckSpeedSlider, TruckSpeedText, TruckSpeed, TruckShowing);
    showProperty(TruckTorqueSlider, TruckTorqueText, TruckTorque, TruckShowing);
    showProperty(TruckRpmSlider, TruckRpmText, TruckRpm, TruckShowing);
    showProperty(TruckFuelCapacitySlider, TruckFuelCapacityText, TruckFuelCapacity, TruckShowing);
}

void GamePlayUIController::TOnChangeTruckClick() {
    menu::PlaySfx("Transition");
    Show(FooterChangeAndUpgradeTruck, false);
    Show(FooterChangeTruck, true);
}

void GamePlayUIController::TOnUpgradeTruckClick() {
    menu::PlaySfx("Transition");
    Show(FooterChangeAndUpgradeTruck, false);
    // The slots are opened while the footer is still hidden, so they have run their opening step
    // by the time it appears.
    openUpgradeSlots();
    Show(FooterUpgradeTruck, true);
}

// The first active footer in this order decides the step, and if none is active the call does
// nothing.
void GamePlayUIController::garageBackStep() {
    auto showing = [](const ObjectRef& footer) { return footer && footer->ActiveSelf(); };
    if (showing(FooterChangeAndUpgradeTruck)) {
        backToMain(TruckUpgradePanel);
    } else if (showing(FooterChangeTruck)) {
        // Hides the browsed truck while TruckShowing still points to it. Browsing index 3 with
        // truck 0 in use hides 3, sets the index to 0 and labels it "TRUCK # 1".
        if (std::size_t(TruckShowing) < Trucks.size()) Show(Trucks.at(std::size_t(TruckShowing)), false);
        TruckShowing = GameController::Instance().GetTruckData("CurrentTruck");
        if (CurrentTruckNmbrText) CurrentTruckNmbrText->text = fmt::format("TRUCK # {}", TruckShowing + 1);
        Show(SelectTruckObj, false);
        Show(SelectedTruckObj, true);
        Show(BuyWithCashObj, false);
        // Needs the restored TruckShowing, so it has to stay below the assignment.
        showTruckOnDisplay();
        Show(FooterChangeTruck, false);
        Show(FooterChangeAndUpgradeTruck, true);
    } else if (showing(FooterUpgradeTruck)) {
        Show(TruckApplyUpgradesObj, false);
        Show(TruckUpgradesTotalBillHolder, false);
        // Drops the trial items' bill too, so opening the footer again starts from zero.
        closeUpgradeSlots();
        Show(FooterUpgradeTruck, false);
        Show(FooterChangeAndUpgradeTruck, true);
    }
}

} // namespace game
