// content/upgrades.json: the prices of the game and {"slots": {"<slot>": [item, ...]}} for the nine
// upgrade slots.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "game/world/ContentEntry.h"
#include "game/world/ContentError.h"
#include "game/world/ContentLoader.h"

namespace game {

namespace {
constexpr std::string_view kFileName = "upgrades.json";
constexpr std::size_t kMaxItems = 32;
constexpr std::size_t kMaxNameLength = 32;
constexpr std::int32_t kMaxPrice = 1'000'000;

// The first tire and the first paint are fitted on every new truck, so they cannot cost anything.
bool FreeFromStart(std::string_view slot) {
    return slot == "Tire" || slot == "Paint";
}

UpgradeItem ReadItem(const std::string& file, std::string_view slot, std::size_t index,
                     const nlohmann::json& value) {
    ContentEntry entry(file, fmt::format("{} item {}", slot, index), value);
    UpgradeItem item;
    item.name = entry.Text("name", kMaxNameLength);
    item.price = entry.Int("price", 0, kMaxPrice);
    // Only the first item of these two slots is bound to price 0. A second tire may cost anything
    // up to kMaxPrice, and so may the first horn.
    if (index == 0 && FreeFromStart(slot) && item.price != 0)
        entry.Fail("field 'price' must be 0: this item is unlocked from the start");
    entry.Finish();
    return item;
}

// Searches the same array that ParseUpgrades walks, so a slot added to kSlotNames is both accepted
// and required in the file.
bool IsSlotName(std::string_view name) {
    const auto& names = UpgradeCatalogue::kSlotNames;
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Has to run before ReadSlot: it makes sure that slots is an object and has no unknown key.
// ReadSlot then reports a missing key, so the file must hold exactly the slots of kSlotNames.
void CheckSlotNames(const std::string& file, const nlohmann::json& slots) {
    if (!slots.is_object()) throw ContentError(fmt::format("{}: field 'slots' must be an object", file));
    for (const auto& [key, value] : slots.items())
        if (!IsSlotName(key)) throw ContentError(fmt::format("{}: unknown slot {}", file, Quoted(key)));
}

UpgradeSlot ReadSlot(const std::string& file, const nlohmann::json& slots, std::string_view name) {
    auto it = slots.find(name);
    if (it == slots.end()) throw ContentError(fmt::format("{}: missing slot '{}'", file, name));
    const auto& list = *it;
    if (!list.is_array()) throw ContentError(fmt::format("{}: {}: must be a list of items", file, name));
    // From 1 to 32 items pass; 0 and 33 fail. The lower limit also guarantees that Tire and Paint
    // have the first item that new trucks are fitted with.
    if (list.empty() || list.size() > kMaxItems)
        throw ContentError(
            fmt::format("{}: {}: must have 1 to {} items, found {}", file, name, kMaxItems, list.size()));
    // The name is copied into a string of its own, so the catalogue does not depend on the view
    // passed in.
    UpgradeSlot slot{std::string(name), {}};
    // A new set for each slot: a name may occur once in a slot, but two slots may use the same
    // one.
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        slot.items.push_back(ReadItem(file, name, i, list.at(i)));
        if (!names.insert(slot.items.back().name).second)
            throw ContentError(fmt::format("{}: {} item {}: name {} is used by an earlier item", file, name,
                                           i, Quoted(slot.items.back().name)));
    }
    return slot;
}
} // namespace

UpgradeCatalogue ParseUpgrades(std::string_view text) {
    auto file = ContentFileLabel(kFileName);
    auto json = ParseContentJson(file, text);
    ContentEntry root(file, "", json);
    UpgradeCatalogue catalogue;
    catalogue.startingGold = root.Int("startingGold", 0, 10'000'000);
    catalogue.refillPrice = root.Int("refillPrice", 0, kMaxPrice);
    catalogue.numberPlatePrice = root.Int("numberPlatePrice", 0, kMaxPrice);
    // Taken without a type check by this function; CheckSlotNames tests that it is an object
    // before anything is looked up in it.
    const auto& slots = root.Any("slots");
    root.Finish();
    CheckSlotNames(file, slots);
    // Walks kSlotNames and not the file's keys, which gives catalogue.slots the fixed order its
    // readers expect, however the file is sorted.
    for (auto name : UpgradeCatalogue::kSlotNames)
        catalogue.slots.push_back(ReadSlot(file, slots, name));
    return catalogue;
}

} // namespace game
