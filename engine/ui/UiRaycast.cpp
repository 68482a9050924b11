#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<Graphic*> DrawOrder(const Engine& engine) {
    struct Entry {
        Graphic* graphic;
        int order;
    };
    std::vector<Entry> entries;
    engine.ForEachObject(false, [&](Object& o) {
        for (Graphic* g : o.GetComponents<Graphic>())
            if (g->IsShown()) entries.push_back({g, g->SortingOrder()});
        return true;
    });
    // Stable: equal sorting orders keep the hierarchy order of the walk.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<Graphic*> out;
    out.reserve(entries.size());
    for (auto& e : entries)
        out.push_back(e.graphic);
    return out;
}

std::vector<Graphic*> RaycastAll(const Engine& engine, glm::vec2 screen) {
    std::vector<Graphic*> hits;
    auto order = DrawOrder(engine);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = *it;
        RectTransform* rect = g->Rect();
        if (rect && g->CatchesPointer() && rect->ContainsScreenPoint(screen)) hits.push_back(g);
    }
    return hits;
}

Graphic* RaycastAt(const Engine& engine, glm::vec2 screen) {
    auto hits = RaycastAll(engine, screen);
    return hits.empty() ? nullptr : hits.front();
}

} // namespace engine
