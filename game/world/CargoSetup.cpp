/*
 * Gathers the names of the trailer's cargo objects, asks SelectCargoChildren which to keep, then
 * activates or destroys each one.
 */
#include "game/world/CargoSetup.h"

#include "engine/core/Engine.h"
#include "game/world/CargoSelection.h"

namespace game {

void CargoSetup::SetUpCargo(const std::string& cargoname) {
    std::vector<std::string> names;
    std::vector<engine::Object*> children;
    for (auto& ref : CargoChilds)
        if (engine::Object* child = ref.get()) {
            names.push_back(child->Name());
            children.push_back(child);
        }
    // Null references were skipped above, so flag i belongs to children[i], which need not be
    // CargoChilds[i].
    std::vector<bool> keep = SelectCargoChildren(cargoname, names);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (keep.at(i))
            children[i]->SetActive(true);
        else
            engine().Destroy(*children[i]);
    }
}

} // namespace game
