/*
 * Looks a slot up by exact name; the pointer returned leads into slots and dangles once that
 * vector reallocates.
 */
#include "game/world/UpgradeCatalogue.h"

namespace game {

const UpgradeSlot* UpgradeCatalogue::Slot(std::string_view name) const {
    for (const auto& slot : slots)
        if (slot.name == name) return &slot;
    return nullptr;
}

} // namespace game
