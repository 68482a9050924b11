#pragma once
// One item slot of the garage's upgrade footer ("Tire", "BullBar" … "Paint"): its item buttons, which
// items are paid for (for every truck) and which one each truck wears. A locked item is tried on and
// billed until the garage's Apply pays for it; an unlocked one is fitted and stored at once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class GamePlayUIController;
class MyUpgradePrice;

class TruckUpgrade : public engine::Component {
public:
    static constexpr std::int32_t kNonePending = -2;
    static constexpr std::int32_t kNoneFitted = -1;

    std::string ThisUpgradeName;
    std::vector<engine::Ref<engine::Button>> Upgrades;
    engine::Ref<GamePlayUIController> gamePlayUIController;
    std::vector<bool> UpgradesLockedOrUnlockedStatusOfThisUpgrade;
    std::vector<std::int32_t> UpgradeOfThisUpgradeCurrentlyActive;
    std::int32_t PreviouslyAppliedForUpgrade = kNonePending;
    std::int32_t CurrentUpgradeNumber = -1;
    bool IsAppliedForUpgrade = false;

    void InitThisUpgrade();
    void OnUpgradePanelOpen();
    // `UpgradesNumber` counts the items from 1, as the item buttons are bound.
    void TUpgrade(std::int32_t UpgradesNumber);
    void OnUpgradeApplied();
    void OnUpgradesPanelClose();

    void Describe(nlohmann::json& out) const override;

private:
    std::string recordName() const { return "Truck" + ThisUpgradeName; }
    void readUnlocks();
    void readFitted();
    void storeFitted() const;
    void labelItems();
    void markFittedOnShow();
    bool unlocked(std::int32_t item) const;
    // Item worn by that truck, or kNoneFitted.
    std::int32_t fittedOn(std::int32_t truck) const;
    std::int32_t truckOnShow() const;
    void showOnTruck(std::int32_t truck, std::int32_t item, bool shown) const;
    void setLabel(std::int32_t item, const char* label) const;
    void setOutline(std::int32_t item, bool on) const;
    MyUpgradePrice* priceOf(std::int32_t item) const;
    void dropPending();
    void tryOn(std::int32_t item);
    void fit(std::int32_t item);
};

} // namespace game
