/*
 * Compares each child name with the cargo exactly, case included, giving flags that line up with
 * the input by index.
 */
#include "game/world/CargoSelection.h"

namespace game {

std::vector<bool> SelectCargoChildren(std::string_view cargoName,
                                      const std::vector<std::string>& childNames) {
    std::vector<bool> keep;
    keep.reserve(childNames.size());
    for (const auto& name : childNames)
        keep.push_back(name == cargoName);
    return keep;
}

} // namespace game
