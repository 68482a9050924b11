/*
 * Each sample gathers the country scenery and the traffic present now into two plain lists, and
 * track compares each list with the references kept from the sample before. Newcomers raise the in
 * count and those that vanished raise the out count. Only samples are compared, so something that
 * comes and goes between two calls is not counted.
 */
#include "game/autopilot/StreamWatch.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/world/Countries.h"
#include "kits/traffic/TrafficObstacle.h"

namespace game::autopilot {

bool IsPartOf(const engine::Object& o, const engine::Object* whole) {
    // A null whole gives false, so without an own truck no traffic is left out of the count.
    for (const engine::Object* p = &o; p && whole; p = p->Parent())
        if (p == whole) return true;
    return false;
}

namespace {
bool isCountryScenery(const engine::Object& o) {
    std::string_view name = o.Name();
    constexpr std::string_view kSuffix = "Country";
    // The strict size test turns away the bare word "Country", which would leave an empty name to
    // look up.
    return name.size() > kSuffix.size() && name.ends_with(kSuffix) &&
           countries::IsCountry(name.substr(0, name.size() - kSuffix.size()));
}

// Depth bounds the descent: with the 2 that Sample passes, the search reaches three levels below a
// root. A match is not searched further, and inactive branches are skipped, so scenery that is
// switched off counts as gone.
void findScenery(const engine::Object& o, std::vector<engine::Object*>& out, int depth) {
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        engine::Object& child = o.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        if (isCountryScenery(child))
            out.push_back(&child);
        else if (depth > 0)
            findScenery(child, out, depth - 1);
    }
}
} // namespace

void StreamWatch::track(std::vector<engine::Ref<engine::Object>>& known,
                        const std::vector<engine::Object*>& now, int& in, int& out) {
    auto gone = std::remove_if(known.begin(), known.end(), [&](const engine::Ref<engine::Object>& r) {
        return !r || std::find(now.begin(), now.end(), r.get()) == now.end();
    });
    // Counted before the erase, which invalidates the iterator that marks where the departed ones
    // begin.
    out += int(known.end() - gone);
    known.erase(gone, known.end());
    for (engine::Object* o : now) {
        bool seen = std::any_of(known.begin(), known.end(), [o](const auto& r) { return r.get() == o; });
        if (!seen) {
            known.emplace_back(*o);
            ++in;
        }
    }
}

void StreamWatch::Sample(const engine::Engine& engine, const engine::Object* own) {
    std::vector<engine::Object*> scenery;
    for (const auto& root : engine.SceneRoots()) {
        if (!root->ActiveInHierarchy()) continue;
        if (isCountryScenery(*root))
            scenery.push_back(root.get());
        else
            findScenery(*root, scenery, 2);
    }
    track(scenery_, scenery, counts_.sceneryIn, counts_.sceneryOut);
    std::vector<engine::Object*> traffic;
    for (auto* obstacle : engine.FindComponents<kits::traffic::TrafficObstacle>())
        if (obstacle->traffic && !IsPartOf(obstacle->object(), own)) traffic.push_back(&obstacle->object());
    track(traffic_, traffic, counts_.trafficIn, counts_.trafficOut);
}

} // namespace game::autopilot
