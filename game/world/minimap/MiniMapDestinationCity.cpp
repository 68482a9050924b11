/*
 * Reacts to tagged colliders entering the city and switches on one layout together with one of its
 * two road sets. Each tag has its own flag, set before drawing, so a repeated entry draws nothing
 * more, even if the first attempt failed.
 */
#include "game/world/minimap/MiniMapDestinationCity.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr std::size_t kFinishRoads = 0, kStartRoads = 1;
}

void MiniMapDestinationCity::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.object().Tag();
    if (tag == kStartingTag && !IsOnStarting) {
        IsOnStarting = true;
        showLayout(kStartRoads);
    } else if (tag == kFinishTag && !IsOnFinish) {
        IsOnFinish = true;
        showLayout(kFinishRoads);
    }
}

void MiniMapDestinationCity::showLayout(std::size_t roads) {
    // Start and finish each make their own pick, so a city that is both can show two different
    // layouts.
    std::size_t index = OneOfTwo ? std::size_t(engine().random().Range(0, 2)) : 0;
    if (index >= object().ChildCount() || roads >= object().Child(index).ChildCount()) {
        engine::log::Error("MiniMapDestinationCity: \"{}\" has no road layout {} with roads {}",
                           object().Path(), index, roads);
        return;
    }
    engine::Object& layout = object().Child(index);
    // Both levels are switched on, since roads under an inactive layout would stay hidden.
    layout.SetActive(true);
    layout.Child(roads).SetActive(true);
}

void MiniMapDestinationCity::Describe(nlohmann::json& out) const {
    out["OneOfTwo"] = OneOfTwo;
    out["IsOnStarting"] = IsOnStarting;
    out["IsOnFinish"] = IsOnFinish;
}

} // namespace game
