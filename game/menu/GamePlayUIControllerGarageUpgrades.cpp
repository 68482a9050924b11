// The garage's truck browsing and buying, the slot tabs of the upgrade footer and the bill that the
// upgrade slots raise and Apply pays, on the menu controller.
#include <fmt/format.h>

#include "game/garage/NumberPlateInput.h"
#include "game/garage/TruckUpgrade.h"
#include "game/menu/GamePlayUIController.h"
#include "game/menu/MenuUi.h"
#include "game/services/AnalyticsManager.h"
#include "game/state/GameController.h"

namespace game {

using menu::PlaySfx;
using menu::Show;

namespace {

// The ten slots in the garage's fixed order: Tire, BullBar, the number plate, then the rest.
template <typename ItemSlot, typename PlateSlot>
void forEachSlot(GamePlayUIController& ui, ItemSlot item, PlateSlot plate) {
    // Two arrays are used so that the plate's call falls between them and keeps its third place.
    // They hold pointers to the Ref members, and each is tested before it is followed.
    const engine::Ref<TruckUpgrade>* before[] = {&ui.TireUpgrade, &ui.BullBarUpgrade};
    const engine::Ref<TruckUpgrade>* after[] = {
        &ui.CountryFlagUpgrade, &ui.ExhaustUpgrade,   &ui.TopBarUpgrade, &ui.HornUpgrade,
        &ui.AntenaUpgrade,      &ui.SmallFlagUpgrade, &ui.PaintUpgrade};
    for (auto* slot : before)
        if (*slot) item(**slot);
    // The plate goes to its own callable because it does not share the TruckUpgrade type.
    if (ui.NumberPlateUpgrade) plate(*ui.NumberPlateUpgrade);
    for (auto* slot : after)
        if (*slot) item(**slot);
}

// Lets callers write to labels that the scene may have left unset.
void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

} // namespace

void GamePlayUIController::initUpgradeSlots() {
    forEachSlot(
        *this, [](TruckUpgrade& s) { s.InitThisUpgrade(); },
        [](NumberPlateInput& s) { s.InitThisUpgrade(); });
}

void GamePlayUIController::openUpgradeSlots() {
    forEachSlot(
        *this, [](TruckUpgrade& s) { s.OnUpgradePanelOpen(); },
        [](NumberPlateInput& s) { s.OnUpgradePanelOpen(); });
}

// The bill is cleared after the slots have closed, so it ends at zero even if a slot changes it
// while closing.
void GamePlayUIController::closeUpgradeSlots() {
    forEachSlot(
        *this, [](TruckUpgrade& s) { s.OnUpgradesPanelClose(); },
        [](NumberPlateInput& s) { s.OnUpgradesPanelClose(); });
    clearUpgradesBill();
    // With -1 the wanted index is -2, which no tab has: every panel is hidden and every tab button
    // can be pressed again.
    TActiveMyUpgrade(-1);
}

void GamePlayUIController::clearUpgradesBill() {
    // The label gets dashes rather than 0, which sets an empty bill apart from one whose items add
    // up to nothing.
    TruckUpgradesTotalBill = 0;
    setText(TruckUpgradesTotalBillText, "- -");
}

void GamePlayUIController::AddToUpgradesBill(std::int64_t change) {
    // The change is 64-bit and may be negative, while the bill is 32-bit; GoldAfter works out the
    // new amount from the two.
    TruckUpgradesTotalBill = GameController::GoldAfter(TruckUpgradesTotalBill, change);
    setText(TruckUpgradesTotalBillText, fmt::format("{}", TruckUpgradesTotalBill));
}

void GamePlayUIController::ShowUpgradesBill(bool shown) {
    Show(TruckApplyUpgradesObj, shown);
    Show(TruckUpgradesTotalBillHolder, shown);
}

// With five trucks, index 0 and step -1, the index becomes ((0 - 1) % 5 + 5) % 5 = 4 and the label
// reads "TRUCK # 5". This only changes the view; the truck in use stays the same until one is
// selected or bought.
void GamePlayUIController::TViewTrucks(std::int32_t LeftOrRight) {
    PlaySfx("BtnClick");
    std::int32_t count = std::int32_t(Trucks.size());
    // Without trucks the remainder below would divide by zero.
    if (count == 0) return;
    if (std::size_t(TruckShowing) < Trucks.size()) Show(Trucks.at(std::size_t(TruckShowing)), false);
    // Wraps both ways, whatever step a button passes.
    TruckShowing = ((TruckShowing + LeftOrRight) % count + count) % count;
    Show(Trucks.at(std::size_t(TruckShowing)), true);
    setText(CurrentTruckNmbrText, fmt::format("TRUCK # {}", TruckShowing + 1));
    TruckProperties();
    GameController& gc = GameController::Instance();
    // An owned truck needs no price, so this branch ends the method after choosing between the
    // Select and Selected marks.
    if (gc.GetThisTruckUnlockedOrNot(TruckShowing)) {
        bool current = gc.GetTruckData("CurrentTruck") == TruckShowing;
        Show(SelectTruckObj, !current);
        Show(SelectedTruckObj, current);
        Show(BuyWithCashObj, false);
        return;
    }
    // The price label is looked up as a child named "Text"; if the child or its text component is
    // absent, the button is still shown, with its price text untouched.
    if (BuyWithCashObj)
        if (engine::Object* text = BuyWithCashObj->FindChild("Text"))
            if (auto* label = text->GetComponent<engine::Text>())
                label->text = fmt::format("{}", TruckUnlockedCashPrice.at(std::size_t(TruckShowing)));
    Show(BuyWithCashObj, true);
}

void GamePlayUIController::TSelectThisTruck() {
    GameController::Instance().SetCurrentTruck(TruckShowing);
    Show(SelectTruckObj, false);
    Show(SelectedTruckObj, true);
}

void GamePlayUIController::TPurchaseThisTruckWithCash() {
    GameController& gc = GameController::Instance();
    std::int32_t price = TruckUnlockedCashPrice.at(std::size_t(TruckShowing));
    // Having exactly the price is enough: 500 gold buys a truck for 500, and 499 does not. Nothing
    // has been changed yet when this returns.
    if (gc.GetTotalCash() < price) {
        PlaySfx("Error");
        NotEnoughCurrency("NOT ENOUGH GOLD");
        return;
    }
    PlaySfx("Achievement");
    gc.SetUnlockThisTruck(TruckShowing);
    // Widened to 64 bits before the minus sign, so the negation itself cannot overflow.
    gc.ChangeTotalCash(-std::int64_t(price));
    Show(BuyWithCashObj, false);
    // The bought truck becomes the one in use at once, which is why the unlock has to come first.
    TSelectThisTruck();
    UpdateCash();
    // Reports the zero-based index padded to two digits, so the truck labelled "TRUCK # 4" is sent
    // as "vehicle no03".
    AnalyticsManager::Instance().MostUnlockedVehicle(fmt::format("vehicle no{:02}", TruckShowing));
}

// Tab 3 shows panel index 2 and disables its button, while the other tabs are hidden and enabled.
// The comparison is made in 64 bits so that subtracting 1 cannot overflow.
void GamePlayUIController::TActiveMyUpgrade(std::int32_t mynumber) {
    PlaySfx("BtnClick");
    for (std::size_t i = 0; i < TruckUpgrades.size(); ++i) {
        bool chosen = std::int64_t(i) == std::int64_t(mynumber) - 1;
        Show(TruckUpgrades.at(i), chosen);
        // Tolerates fewer buttons than panels; the extra panels still switch.
        if (i < TruckUpgradeBtns.size()) menu::SetSelectable(TruckUpgradeBtns.at(i), !chosen);
    }
}

void GamePlayUIController::TUpgradeName(std::string upgradename) {
    AnalyticsManager::Instance().VehicleUpgrades(std::move(upgradename));
}

// Pays for all slots with one charge. An empty bill passes the test too, and the slots are then
// applied for nothing.
void GamePlayUIController::TAppliedForUpgrade() {
    GameController& gc = GameController::Instance();
    if (gc.GetTotalCash() < TruckUpgradesTotalBill) {
        PlaySfx("Error");
        NotEnoughCurrency("NOT ENOUGH GOLD");
        return;
    }
    PlaySfx("Achievement");
    forEachSlot(
        *this, [](TruckUpgrade& s) { s.OnUpgradeApplied(); },
        [](NumberPlateInput& s) { s.OnUpgradeApplied(); });
    // Has to come before clearUpgradesBill, which sets the amount to zero, and before UpdateCash,
    // so the labels are refreshed after the charge.
    gc.ChangeTotalCash(-std::int64_t(TruckUpgradesTotalBill));
    UpdateCash();
    clearUpgradesBill();
    Show(TruckUpgradesTotalBillHolder, false);
}

// Swaps panel and camera as pairs, so the view and its controls change together; TruckShowing and
// the bill are left alone.
void GamePlayUIController::Show360Camera() {
    Show(TruckUpgradePanel, false);
    Show(Camera360Panel, true);
    Show(FixedCamera, false);
    Show(Camera360Cam, true);
}

void GamePlayUIController::TTakeScreenshotOfTruck() {
    PlaySfx("BtnClick");
}

} // namespace game
