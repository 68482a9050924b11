#pragma once
// The items of the nine upgrade slots with their prices, and the other prices of the game: number
// plate, tank refill, and the gold a new player starts with.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct UpgradeItem {
    std::string name;
    std::int32_t price = 0; // gold
};

struct UpgradeSlot {
    std::string name; // "Tire", "BullBar", ...
    std::vector<UpgradeItem> items;
};

struct UpgradeCatalogue {
    // The fixed slot order of the garage and the game record.
    static constexpr std::array<std::string_view, 9> kSlotNames{
        "Tire", "BullBar", "CountryFlag", "Exhaust", "TopBar", "Horn", "Antena", "SmallFlag", "Paint"};

    std::vector<UpgradeSlot> slots; // in kSlotNames order
    std::int32_t numberPlatePrice = 0;
    std::int32_t refillPrice = 0;
    std::int32_t startingGold = 0;

    // The slot of that name; nullptr for any other name.
    const UpgradeSlot* Slot(std::string_view name) const;
};

} // namespace game
