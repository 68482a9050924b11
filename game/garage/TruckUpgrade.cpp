/*
 * Runs one upgrade slot on two lists read from the game record: the items unlocked and the item
 * each truck wears. A click enters through TUpgrade, which sends an unlocked item to fit and a
 * locked one to tryOn. A try-on changes the truck on show and the bill but not the record;
 * OnUpgradeApplied turns it into an unlocked, fitted item, and OnUpgradesPanelClose takes it back.
 * PreviouslyAppliedForUpgrade holds the one item on trial, so at most one item of the slot is
 * billed at a time.
 */
#include "game/garage/TruckUpgrade.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/garage/MyUpgradePrice.h"
#include "game/menu/GamePlayUIController.h"
#include "game/menu/MenuUi.h"
#include "game/state/GameController.h"

namespace game {

namespace {

// Gives null for an unset button, a missing child or a child without a Text, so callers test the
// result instead of the scene's wiring.
engine::Text* childText(const engine::Ref<engine::Button>& button, std::string_view name) {
    if (!button) return nullptr;
    engine::Object* child = button->object().FindChild(name);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

} // namespace

void TruckUpgrade::InitThisUpgrade() {
    // The order matters: labelItems writes "Select" on every unlocked item, and markFittedOnShow
    // then overwrites that of the fitted one with "Selected", for which it needs the list from
    // readFitted.
    labelItems();
    readFitted();
    markFittedOnShow();
    std::int32_t trucks = std::int32_t(gamePlayUIController->Trucks.size());
    for (std::int32_t truck = 0; truck < trucks; ++truck)
        if (fittedOn(truck) != kNoneFitted) showOnTruck(truck, fittedOn(truck), true);
}

void TruckUpgrade::OnUpgradePanelOpen() {
    labelItems();
    // The outlines may still show what another truck wears, so all are cleared before
    // markFittedOnShow lights the one for the truck on show.
    for (std::int32_t item = 0; item < std::int32_t(Upgrades.size()); ++item)
        setOutline(item, false);
    readFitted();
    markFittedOnShow();
}

void TruckUpgrade::TUpgrade(std::int32_t UpgradesNumber) {
    std::int32_t item = UpgradesNumber - 1;
    // A number outside the item list is a wiring fault of the scene; it must not reach the record.
    if (item < 0 || std::size_t(item) >= Upgrades.size())
        throw std::out_of_range(fmt::format("{}: no item {}", ThisUpgradeName, UpgradesNumber));
    // Kept for OnUpgradeApplied, which buys the item clicked last.
    CurrentUpgradeNumber = item;
    if (unlocked(item))
        fit(item);
    else
        tryOn(item);
}

void TruckUpgrade::tryOn(std::int32_t item) {
    // The fitted item is only hidden here; the record still names it, which lets
    // OnUpgradesPanelClose bring it back.
    std::int32_t fitted = fittedOn(truckOnShow());
    if (fitted != kNoneFitted) {
        showOnTruck(truckOnShow(), fitted, false);
        setOutline(fitted, false);
    }
    MyUpgradePrice* price = priceOf(item);
    // A second click on the item already on trial skips this block and so does not bill it twice.
    // For a different item the pending one is dropped first: going from an item of 300 to one of
    // 500 adds -300 and then 500, so the bill rises by 200.
    if (PreviouslyAppliedForUpgrade != item && price && !price->IsAdded()) {
        dropPending();
        setOutline(item, true);
        price->MyPriceStateForTotalBill = MyUpgradePrice::kAdded;
        gamePlayUIController->AddToUpgradesBill(price->MyPrice);
        showOnTruck(truckOnShow(), item, true);
        PreviouslyAppliedForUpgrade = item;
    }
    IsAppliedForUpgrade = true;
    gamePlayUIController->ShowUpgradesBill(true);
}

void TruckUpgrade::fit(std::int32_t item) {
    std::int32_t truck = truckOnShow();
    std::int32_t fitted = fittedOn(truck);
    // The old item is cleared before the new one is marked. When both are the same item, the lines
    // below label, outline and show it again, so fitting it anew does no harm.
    if (fitted != kNoneFitted) {
        setLabel(fitted, "Select");
        setOutline(fitted, false);
        showOnTruck(truck, fitted, false);
    }
    setLabel(item, "Selected");
    setOutline(item, true);
    UpgradeOfThisUpgradeCurrentlyActive.at(std::size_t(truck)) = item;
    storeFitted();
    showOnTruck(truck, item, true);
    // A pending item is locked and the fitted one is unlocked, so this hides a different item from
    // the one just shown.
    dropPending();
    IsAppliedForUpgrade = false;
}

void TruckUpgrade::OnUpgradeApplied() {
    if (!IsAppliedForUpgrade) return;
    engine::log::Info("{} Upgraded", ThisUpgradeName);
    std::int32_t truck = truckOnShow();
    // This has to happen before the list is overwritten: afterwards fittedOn already names the new
    // item, and fit could no longer find the old one to relabel.
    if (fittedOn(truck) != kNoneFitted) setLabel(fittedOn(truck), "Select");
    std::int32_t item = CurrentUpgradeNumber;
    UpgradesLockedOrUnlockedStatusOfThisUpgrade.at(std::size_t(item)) = true;
    UpgradeOfThisUpgradeCurrentlyActive.at(std::size_t(truck)) = item;
    if (engine::Text* label = childText(Upgrades.at(std::size_t(item)), "Price"))
        label->object().SetActive(false);
    GameController& gc = GameController::Instance();
    gc.SetThisTruckSpecificUpgradeStatus(recordName(), UpgradesLockedOrUnlockedStatusOfThisUpgrade);
    storeFitted();
    // Reads both lists back, so the rest works on what the record now holds.
    readUnlocks();
    readFitted();
    // The item is paid for now; the bill of the whole garage is settled by the caller.
    if (MyUpgradePrice* price = priceOf(item)) price->MyPriceStateForTotalBill = MyUpgradePrice::kNotAdded;
    // Cleared before TUpgrade, because fit calls dropPending, which would otherwise hide the item
    // just bought and remove its outline.
    PreviouslyAppliedForUpgrade = kNonePending;
    // The item is unlocked by now, so this goes to fit, which also resets IsAppliedForUpgrade.
    // TUpgrade counts from 1, hence the added one.
    TUpgrade(item + 1);
}

void TruckUpgrade::OnUpgradesPanelClose() {
    IsAppliedForUpgrade = false;
    if (PreviouslyAppliedForUpgrade != kNonePending) {
        MyUpgradePrice* price = priceOf(PreviouslyAppliedForUpgrade);
        if (price && price->IsAdded()) dropPending();
    }
    // Fitting the stored item again shows what tryOn had hidden and restores its label and
    // outline. A truck that wears nothing has nothing to bring back.
    std::int32_t fitted = fittedOn(truckOnShow());
    if (fitted != kNoneFitted) TUpgrade(fitted + 1);
}

// Takes the item being tried on off the truck on show and out of the bill.
void TruckUpgrade::dropPending() {
    std::int32_t pending = PreviouslyAppliedForUpgrade;
    if (pending == kNonePending) return;
    setOutline(pending, false);
    if (MyUpgradePrice* price = priceOf(pending)) {
        // Only a price still marked as added is taken off the bill, so the same amount is not
        // subtracted twice.
        if (price->IsAdded()) gamePlayUIController->AddToUpgradesBill(-std::int64_t(price->MyPrice));
        price->MyPriceStateForTotalBill = MyUpgradePrice::kNotAdded;
    }
    showOnTruck(truckOnShow(), pending, false);
    PreviouslyAppliedForUpgrade = kNonePending;
}

void TruckUpgrade::readUnlocks() {
    auto stored = GameController::Instance().GetThisTruckSpecificUpgradeStatus(recordName());
    // A missing slot throws instead of passing as an empty list, since an empty list would read as
    // a truck that wears nothing.
    if (!stored) throw std::runtime_error(fmt::format("no upgrade slot '{}' in the record", ThisUpgradeName));
    UpgradesLockedOrUnlockedStatusOfThisUpgrade = std::move(*stored);
}

void TruckUpgrade::readFitted() {
    auto stored = GameController::Instance().GetThisTruckSpecificUpgradeCurrentlyActiveStatus(recordName());
    if (!stored) throw std::runtime_error(fmt::format("no upgrade slot '{}' in the record", ThisUpgradeName));
    UpgradeOfThisUpgradeCurrentlyActive = std::move(*stored);
}

void TruckUpgrade::storeFitted() const {
    GameController::Instance().SetThisTruckSpecificUpgradeCurrentlyActiveStatus(
        recordName(), UpgradeOfThisUpgradeCurrentlyActive);
}

void TruckUpgrade::labelItems() {
    readUnlocks();
    for (std::int32_t item = 0; item < std::int32_t(Upgrades.size()); ++item) {
        engine::Text* price = childText(Upgrades.at(std::size_t(item)), "Price");
        if (unlocked(item)) {
            if (price) price->object().SetActive(false);
            setLabel(item, "Select");
        } else if (price && priceOf(item)) {
            price->text = fmt::format("{}", priceOf(item)->MyPrice);
        }
    }
}

void TruckUpgrade::markFittedOnShow() {
    std::int32_t fitted = fittedOn(truckOnShow());
    if (fitted == kNoneFitted) return;
    setLabel(fitted, "Selected");
    setOutline(fitted, true);
}

bool TruckUpgrade::unlocked(std::int32_t item) const {
    // Throws when the record lists fewer items than there are buttons, while fittedOn answers
    // kNoneFitted for values out of range.
    return UpgradesLockedOrUnlockedStatusOfThisUpgrade.at(std::size_t(item));
}

std::int32_t TruckUpgrade::fittedOn(std::int32_t truck) const {
    // With two buttons and a stored list of {1, 2}, truck 0 wears item 1, truck 1 wears nothing
    // because item 2 has no button, and truck 2 wears nothing because the list ends before it.
    if (truck < 0 || std::size_t(truck) >= UpgradeOfThisUpgradeCurrentlyActive.size()) return kNoneFitted;
    std::int32_t item = UpgradeOfThisUpgradeCurrentlyActive.at(std::size_t(truck));
    // A record from a game with more items than this one has buttons for wears nothing here.
    return item >= 0 && std::size_t(item) < Upgrades.size() ? item : kNoneFitted;
}

std::int32_t TruckUpgrade::truckOnShow() const {
    return gamePlayUIController->TruckShowing;
}

void TruckUpgrade::showOnTruck(std::int32_t truck, std::int32_t item, bool shown) const {
    const auto& trucks = gamePlayUIController->Trucks;
    if (truck < 0 || std::size_t(truck) >= trucks.size() || !trucks.at(std::size_t(truck))) return;
    // The truck's child named like the slot holds the item models, and child n is shown for button
    // n. The two orders must therefore match; a button beyond the last child changes nothing on
    // the truck.
    engine::Object* holder = trucks.at(std::size_t(truck))->FindChild(ThisUpgradeName);
    if (holder && std::size_t(item) < holder->ChildCount()) holder->Child(std::size_t(item)).SetActive(shown);
}

void TruckUpgrade::setLabel(std::int32_t item, const char* label) const {
    if (engine::Text* text = childText(Upgrades.at(std::size_t(item)), "SelectOrSelected"))
        text->text = label;
}

void TruckUpgrade::setOutline(std::int32_t item, bool on) const {
    const auto& button = Upgrades.at(std::size_t(item));
    if (!button) return;
    if (auto* outline = button->object().GetComponent<engine::Outline>()) outline->SetEnabled(on);
}

MyUpgradePrice* TruckUpgrade::priceOf(std::int32_t item) const {
    const auto& button = Upgrades.at(std::size_t(item));
    return button ? button->object().GetComponent<MyUpgradePrice>() : nullptr;
}

void TruckUpgrade::Describe(nlohmann::json& out) const {
    out["ThisUpgradeName"] = ThisUpgradeName;
    out["PreviouslyAppliedForUpgrade"] = PreviouslyAppliedForUpgrade;
    out["CurrentUpgradeNumber"] = CurrentUpgradeNumber;
    out["IsAppliedForUpgrade"] = IsAppliedForUpgrade;
    out["UpgradeOfThisUpgradeCurrentlyActive"] = UpgradeOfThisUpgradeCurrentlyActive;
}

} // namespace game
